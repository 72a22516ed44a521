#include "game/scenes/quests/TutorialArrow.h"

#include <cmath>

#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/quests/TutorialArrowAnimator.h"
#include "game/scenes/UiParts.h"

namespace game {

using namespace ui;

namespace {

constexpr float kSlide = 60;  // how far behind its tip the arrow starts its slide
constexpr engine::Vector2 kSize{110, 140};

}  // namespace

engine::GameObject* BuildTutorialArrow(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                       engine::Vector2 offset, float degrees) {
    const float radians = degrees * 3.14159265f / 180.0f;
    const engine::Vector2 pointing{std::sin(radians), -std::cos(radians)};
    // The picture's centre stands half its length behind the tip.
    const engine::Vector2 centre{offset.x - pointing.x * kSize.y / 2, offset.y - pointing.y * kSize.y / 2};
    engine::RectTransform* arrow = Rect(name, parent, anchor, {kSize.x, kSize.y}, centre);
    engine::RectTransform* start = Rect("Start", arrow, {0.5f, 0.5f}, {1, 1}, {-pointing.x * kSlide, -pointing.y * kSlide});
    engine::RectTransform* end = Rect("End", arrow, {0.5f, 0.5f}, {1, 1});
    engine::RectTransform* graphic = Rect("Graphic", arrow, {0.5f, 0.5f}, kSize);
    graphic->setLocalEulerAngles({0, 0, degrees});
    Picture(graphic, "ui/tutorial_arrow")->raycastTarget = false;
    auto* animator = arrow->gameObject()->AddComponent<TutorialArrowAnimator>();
    animator->animSpeed = 1.2f;
    animator->function = EaseFunctions::EaseOutQuad;
    animator->backDelay = 0.25f;
    animator->startPos_Anim = start;
    animator->endPos_Anim = end;
    animator->animTarget = graphic;
    // Hidden only now, so that the animator has joined the hide-all list while its object was active.
    arrow->gameObject()->SetActive(false);
    return arrow->gameObject();
}

}  // namespace game
