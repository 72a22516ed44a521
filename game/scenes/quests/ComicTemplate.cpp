/*
 * Builds the whole comic in code: a backdrop, seven hidden pages with their pictures, captions and
 * animation settings, an overlay and a skip button. Positions come from a layout file that is read
 * once; a picture's name is its key there, its sprite and its object's name. The page functions
 * create the pictures and fill the animator's fields with what fades, moves, turns or grows, and
 * from where. The order of creation is the drawing order, later siblings lying on top. The root
 * stays switched off until the fields are set.
 */
#include "game/scenes/quests/ComicTemplate.h"

#include <array>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/persistence/Files.h"
#include "engine/render/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/quests/ComicAnimator.h"
#include "game/quests/ComicSkipButtonTrigger.h"
#include "game/quests/ExpeditionTutorial.h"
#include "game/scenes/UiParts.h"

namespace game {

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using Placement = std::array<float, 6>;  // x, y, width, height from the page's top-left; pivot

// The size the layout's pixel coordinates refer to.
constexpr Vector2 kPage{1080, 1920};
const Color kBackdrop = Color::FromRgba8(26, 18, 12);
const Color kOverlay = Color::FromRgba8(10, 7, 5);

// The places the art script gave every picture (assets/sprites/comic/layout.json).
const std::map<std::string, Placement>& Layout() {
    // Filled on the first call and kept for the rest of the run. That holds for a failed read as
    // well: the map then stays empty and the file is not tried again.
    static const std::map<std::string, Placement> layout = [] {
        std::map<std::string, Placement> out;
        std::string text;
        const std::string path = engine::Resources::PathOf("sprites/comic/layout.json");
        if (!engine::Files::TryReadAllText(path, text)) {
            engine::Debug::LogError("The comic's layout cannot be read: " + path);
            return out;
        }
        // Parsing is told not to throw; broken text gives a value that is not an object, which the
        // next check catches.
        const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
        if (!json.is_object()) {
            engine::Debug::LogError("The comic's layout is not a JSON object: " + path);
            return out;
        }
        for (const auto& [name, value] : json.items()) {
            Placement p{0, 0, 0, 0, 0.5f, 0.5f};
            // An entry needs exactly six values. A bad one is logged and left out, and the others
            // still load.
            if (!value.is_array() || value.size() != p.size()) {
                engine::Debug::LogError("The comic's layout has a bad entry: " + name);
                continue;
            }
            // A value that is not a number becomes 0, for the pivot too: the 0.5 set above does
            // not survive.
            for (size_t i = 0; i < p.size(); ++i) p[i] = value[i].is_number() ? value[i].get<float>() : 0.0f;
            out[name] = p;
        }
        return out;
    }();
    return layout;
}

// A missing name is no reason to stop: it is logged, and the element gets a square of 100 pixels
// in the page's top-left corner.
Placement Place(const std::string& name) {
    const auto& layout = Layout();
    const auto it = layout.find(name);
    if (it != layout.end()) return it->second;
    engine::Debug::LogError("The comic's layout has no place for " + name);
    return {0, 0, 100, 100, 0.5f, 0.5f};
}

// A rect on the page at a layout place, `offset` pixels further (x right, y down).
RectTransform* PageRect(const std::string& name, engine::Transform* page, const Placement& p, Vector2 offset = {}) {
    RectTransform* rect = ui::Rect(name, page, {0, 1}, {p[2], p[3]});
    // The layout counts the pivot from the top, the rect from the bottom, so 0.25 in the file
    // becomes 0.75 here.
    rect->setPivot({p[4], 1 - p[5]});
    // The rect is anchored at the page's top-left corner and placed by its pivot, with y turned
    // round because it grows upwards here. A place of 100, 200, 300, 400 with a centred pivot
    // gives (100 + 150, -(200 + 200)) = (250, -400).
    rect->setAnchoredPosition({p[0] + p[4] * p[2] + offset.x, -(p[1] + p[5] * p[3] + offset.y)});
    return rect;
}

// The name must exist both in the layout and among the comic's sprites. Pictures do not take
// clicks.
engine::Image* Picture(engine::Transform* page, const std::string& name) {
    auto* image = PageRect(name, page, Place(name))->gameObject()->AddComponent<engine::Image>();
    image->sprite = engine::Sprites::Get("comic/" + name);
    image->raycastTarget = false;
    return image;
}

// A marker: where an element starts, `offset` from its authored pose, turned by `degrees`.
engine::Transform* Marker(engine::Transform* page, const std::string& element, Vector2 offset, float degrees = 0,
                          const std::string& suffix = "_start") {
    // Built from the element's own place, so size and pivot agree with the picture, and position
    // and angle can be compared directly. It has no graphic and stays invisible.
    RectTransform* rect = PageRect(element + suffix, page, Place(element), offset);
    rect->setLocalEulerAngles({0, 0, degrees});
    return rect;
}

// A caption in white bold type: it fades with its frame's pictures, whose tint ends white.
engine::Text* Caption(engine::Transform* page, const std::string& name, const std::string& text, Vector2 at,
                      Vector2 size, int fontSize = 40, engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
    // The position is the caption's top-left corner on the page. The sirens' caption at 64, 930
    // with a size of 372 by 66 therefore has its centre at 250, 963.
    engine::Text* label = ui::Label(PageRect(name, page, {at.x, at.y, size.x, size.y, 0.5f, 0.5f}), text, fontSize,
                                    anchor, Color::white());
    label->fontStyle = engine::FontStyle::Bold;
    label->raycastTarget = false;
    return label;
}

// Page functions often append further pictures to the returned list; those then fade together with
// the first ones at the same speed.
ComicImageList List(std::vector<engine::Ref<engine::Graphic>> images, float speed,
                    EaseFunctions function = EaseFunctions::EaseOutQuad) {
    return {std::move(images), speed, function};
}
ComicImage One(engine::Graphic* image, float speed, EaseFunctions function = EaseFunctions::Normal) {
    return {image, speed, function};
}
// Creates the picture itself, at its final place, and a marker where the movement starts. The end
// is left empty. Callers reach the picture through the target, for instance to add it to a fade.
ComicMover Mover(engine::Transform* page, const std::string& name, Vector2 from, float speed,
                 EaseFunctions function = EaseFunctions::EaseOutCubic) {
    engine::Transform* target = Picture(page, name)->transform();
    return {target, Marker(page, name, from), {}, speed, function};
}
// Unlike Mover it takes a picture that exists already. Two markers on the same place differ only
// in their angle, and the turn goes about the pivot given in the layout.
ComicRotator Rotator(engine::Transform* page, engine::Transform* target, const std::string& name, float fromDegrees,
                     float toDegrees, float speed, EaseFunctions function = EaseFunctions::EaseInOutCirc) {
    engine::Transform* start = Marker(page, name, {}, fromDegrees);
    engine::Transform* end = Marker(page, name, {}, toDegrees, "_end");
    return {target, start, end, speed, function};
}
// Grows evenly in width and height from the given factor to full size, so no markers are needed.
ComicScaler Scaler(engine::Transform* target, float from, float speed, EaseFunctions function = EaseFunctions::EaseOutCubic) {
    return {target, {from, from, 1}, {1, 1, 1}, speed, function};
}

engine::GameObject* Page(engine::Transform* root, int index) {
    RectTransform* page = ui::Rect("Page" + std::to_string(index), root, {0.5f, 0.5f}, kPage);
    // Pages start hidden, so switching on the root later does not show them together.
    page->gameObject()->SetActive(false);
    return page->gameObject();
}

// The first two frames share one fade, and so do the third and fourth: the later frame's pictures
// are appended to the earlier frame's list.
void BuildPage1(ComicAnimator& c, engine::Transform* p) {
    c.Page1frame1_fadein = List({Picture(p, "p1_f1")}, 1.4f);
    c.Page1frame1_moveHands = Mover(p, "p1_f1_hands", {-140, 90}, 0.9f);
    // The mover keeps a transform, so the image has to be fetched from it again before it can join
    // the fade.
    c.Page1frame1_fadein.images.push_back(c.Page1frame1_moveHands.target->GetComponent<engine::Image>());
    engine::Image* town = Picture(p, "p1_f2");
    c.Page1frame2_move = Mover(p, "p1_f2_truck", {-140, 0}, 0.8f);
    c.Page1frame1_fadein.images.push_back(town);
    c.Page1frame1_fadein.images.push_back(c.Page1frame2_move.target->GetComponent<engine::Image>());
    // A caption is a graphic like the pictures, so it can sit in the same list. Elements in braces
    // are evaluated from left to right, which puts the caption on top of its frame.
    c.Page1frame3_fadein = List({Picture(p, "p1_f3"), Caption(p, "SirensCaption", "THE SIRENS WAILED", {64, 930}, {372, 66}, 32)}, 1.0f);
    c.Page1frame3_lightsAnim = List({Picture(p, "p1_f3_lamp_left"), Picture(p, "p1_f3_lamp_right")}, 1.3f);
    engine::Image* street = Picture(p, "p1_f4");
    c.Page1frame4_move = Mover(p, "p1_f4_crowd", {-100, 0}, 0.7f, EaseFunctions::Normal);
    c.Page1frame3_fadein.images.push_back(street);
    c.Page1frame3_fadein.images.push_back(c.Page1frame4_move.target->GetComponent<engine::Image>());
    c.Page1frame5_fadein1 = One(Picture(p, "p1_f5"), 1.2f);
    engine::Image* beamLeft = Picture(p, "p1_f5_beam_left");
    engine::Image* beamRight = Picture(p, "p1_f5_beam_right");
    // The two beams sweep against each other, one from 12 to -12 degrees and the other from -12 to
    // 12, at slightly different speeds.
    c.Page1frame5Light1 = Rotator(p, beamLeft->transform(), "p1_f5_beam_left", 12, -12, 0.45f);
    c.Page1frame5Light2 = Rotator(p, beamRight->transform(), "p1_f5_beam_right", -12, 12, 0.4f);
    engine::Image* bunkard = Picture(p, "p1_f5_bunkard");
    c.Page1frame5_fadein2 = List({beamLeft, beamRight, Picture(p, "p1_f5_city"), bunkard}, 0.7f);
    // The city was created after this figure and would cover it, so the figure is moved to the
    // top.
    bunkard->transform()->SetAsLastSibling();
    c.Page1frame5MrBunkard = Rotator(p, bunkard->transform(), "p1_f5_bunkard", -4, 4, 1.6f);
    c.Page1frame5_fadein3 = List({Picture(p, "p1_f5_caption"),
                                  Caption(p, "NightCaption", "THAT NIGHT THE SKY LIT UP", {80, 1084}, {600, 100}, 36)}, 1.0f);
}

// The silo and its door have no fade of their own but appear with the second frame.
void BuildPage2(ComicAnimator& c, engine::Transform* p) {
    c.Page2frame1_fadein = List({Picture(p, "p2_f1")}, 1.2f);
    c.Page2frame1_Light = One(Picture(p, "p2_f1_light"), 2.0f);
    c.Page2frame2_fadein = List({Picture(p, "p2_f2")}, 1.2f);
    c.Page2frame2_Light = One(Picture(p, "p2_f2_screen"), 1.6f);
    engine::Image* silo = Picture(p, "p2_f3");
    // A positive x offset starts the door 200 pixels to the right, from where it slides left into
    // place.
    c.Page2frame3_move = Mover(p, "p2_f3_door", {200, 0}, 0.6f, EaseFunctions::EaseInOutCirc);
    c.Page2frame2_fadein.images.push_back(silo);
    c.Page2frame2_fadein.images.push_back(c.Page2frame3_move.target->GetComponent<engine::Image>());
    c.Page2frame4_Fadein = List({Picture(p, "p2_f4"), Picture(p, "p2_f4_caption"),
                                 Caption(p, "LaunchCaption", "FAR AWAY, THE SILOS OPENED", {80, 1760}, {640, 100}, 36)},
                                1.0f);
    // Offsets count downwards, so the rocket starts 380 pixels below its place and rises. Created
    // after the caption, it passes in front of it.
    c.Page2frame4_Rocket = Mover(p, "p2_f4_rocket", {0, 380}, 0.55f, EaseFunctions::EaseInQuart);
    c.Page2frame4_Fadein.images.push_back(c.Page2frame4_Rocket.target->GetComponent<engine::Image>());
}

// Each of the eight frames has its own fade here. The lights are kept out of those lists, as they
// have animations of their own.
void BuildPage3(ComicAnimator& c, engine::Transform* p) {
    c.Page3frame1_fadein = List({Picture(p, "p3_f1")}, 1.4f);
    c.Page3frame1_lightsAnim = One(Picture(p, "p3_f1_light"), 1.8f);
    engine::Image* guy = Picture(p, "p3_f1_guy");
    c.Page3frame1_fadein.images.push_back(guy);
    // Ends at 0, the pose drawn in the picture. The figure in the fifth frame does the opposite:
    // it starts upright and ends turned by 12 degrees.
    c.Page3frame1Guy = Rotator(p, guy->transform(), "p3_f1_guy", -15, 0, 1.2f);
    c.Page3frame2_fadein = List({Picture(p, "p3_f2")}, 1.4f);
    c.Page3frame2_lightsAnim = One(Picture(p, "p3_f2_light"), 1.4f);
    c.Page3frame3_fadein = List({Picture(p, "p3_f3")}, 1.4f);
    c.Page3frame3_agent = Mover(p, "p3_f3_agent", {-200, 0}, 0.8f);
    c.Page3frame3_fadein.images.push_back(c.Page3frame3_agent.target->GetComponent<engine::Image>());
    c.Page3frame4_fadein = List({Picture(p, "p3_f4")}, 1.4f);
    c.Page3frame4_hand = Mover(p, "p3_f4_hand", {-110, -40}, 0.9f);
    c.Page3frame4_fadein.images.push_back(c.Page3frame4_hand.target->GetComponent<engine::Image>());
    c.Page3frame5_fadein = List({Picture(p, "p3_f5")}, 1.4f);
    c.Page3frame5_lightsAnim = One(Picture(p, "p3_f5_light"), 2.2f);
    engine::Image* guy5 = Picture(p, "p3_f5_guy");
    c.Page3frame5_fadein.images.push_back(guy5);
    c.Page3frame5_guy = Rotator(p, guy5->transform(), "p3_f5_guy", 0, 12, 1.2f);
    c.Page3frame6_fadein = List({Picture(p, "p3_f6")}, 1.4f);
    c.Page3frame6_lightsAnim = One(Picture(p, "p3_f6_light"), 2.4f);
    c.Page3frame7_fadein = List({Picture(p, "p3_f7")}, 1.4f);
    c.Page3frame7_agent = Mover(p, "p3_f7_agent", {-200, 0}, 0.8f);
    c.Page3frame7_fadein.images.push_back(c.Page3frame7_agent.target->GetComponent<engine::Image>());
    c.Page3frame8_fadein = List({Picture(p, "p3_f8")}, 1.4f);
    // A negative y offset means higher up: the hand comes down from 80 pixels above its place.
    c.Page3frame8_hand = Mover(p, "p3_f8_hand", {0, -80}, 0.7f, EaseFunctions::EaseInQuart);
    c.Page3frame8_fadein.images.push_back(c.Page3frame8_hand.target->GetComponent<engine::Image>());
}

void BuildPage4(ComicAnimator& c, engine::Transform* p) {
    // Pointers to the animator's fields let one loop build the three frames, which differ in
    // little but their names. Both arrays have to list the frames in the same order.
    ComicImageList* fades[] = {&c.Page4frame1_fadein, &c.Page4frame2_fadein, &c.Page4frame3_fadein};
    ComicScaler* blasts[] = {&c.Page4frame1_explosion, &c.Page4frame2_explosion, &c.Page4frame3_explosion};
    for (int i = 0; i < 3; ++i) {
        const std::string frame = "p4_f" + std::to_string(i + 1);
        *fades[i] = List({Picture(p, frame)}, 1.4f);
        if (i == 2) {
            // The field carries a name of page 3, but the rocket belongs to the third frame of
            // this page. It is made before the explosion, so the blast covers it.
            c.Page3frame8_rocket = Mover(p, "p4_f3_rocket", {-400, -120}, 1.1f, EaseFunctions::Normal);
            fades[i]->images.push_back(c.Page3frame8_rocket.target->GetComponent<engine::Image>());
        }
        // The blast starts at a twentieth of its size, 0.05, and grows to full size; in the last
        // frame it does so with the lower speed of 0.6.
        engine::Image* blast = Picture(p, frame + "_explosion");
        fades[i]->images.push_back(blast);
        *blasts[i] = Scaler(blast->transform(), 0.05f, i == 2 ? 0.6f : 0.9f);
    }
}

// The hatch and its lid are pictures of the fourth frame but fade in with the third.
void BuildPage5(ComicAnimator& c, engine::Transform* p) {
    c.Page5frame1_fadein = List({Picture(p, "p5_f1")}, 1.4f);
    c.Page5frame1_MrBunkard = Mover(p, "p5_f1_bunkard", {-300, 0}, 0.9f);
    c.Page5frame1_fadein.images.push_back(c.Page5frame1_MrBunkard.target->GetComponent<engine::Image>());
    c.Page5frame2_fadein = List({Picture(p, "p5_f2")}, 1.4f);
    c.Page5frame2_Light = One(Picture(p, "p5_f2_light"), 3.0f);
    c.Page5frame3_fadein = List({Picture(p, "p5_f3")}, 1.4f);
    c.Page5frame3_MrBunkard = Mover(p, "p5_f3_bunkard", {0, -180}, 0.7f);
    c.Page5frame3_fadein.images.push_back(c.Page5frame3_MrBunkard.target->GetComponent<engine::Image>());
    c.Page5frame3_question = One(Picture(p, "p5_f3_question"), 1.0f);
    engine::Image* hatch = Picture(p, "p5_f4");
    c.Page5frame3_fadein.images.push_back(hatch);
    c.Page5frame4_Move = Mover(p, "p5_f4_lid", {180, 0}, 0.8f, EaseFunctions::EaseOutQuad);
    c.Page5frame3_fadein.images.push_back(c.Page5frame4_Move.target->GetComponent<engine::Image>());
    c.Page5frame4_Light = One(Picture(p, "p5_f4_light"), 1.5f);
    c.Page5frame5_fadein = List({Picture(p, "p5_f5")}, 1.4f);
    engine::Image* smoke = Picture(p, "p5_f5_smoke");
    // Filled by hand because the smoke has a scaler as well: Mover would create a second picture,
    // while both animations have to act on the same one.
    c.Page5frame5_SmokeMove = {smoke->transform(), Marker(p, "p5_f5_smoke", {-60, 20}), {}, 0.5f, EaseFunctions::EaseOutQuad};
    c.Page5frame5_SmokeScale = Scaler(smoke->transform(), 1.0f, 1.0f);
    c.Page5frame5_Rocket = Mover(p, "p5_f5_rocket", {-420, 120}, 0.8f, EaseFunctions::Normal);
    engine::Image* question = Picture(p, "p5_f5_question");
    c.Page5frame5_Question = Scaler(question->transform(), 0.1f, 1.2f);
    // The frame's list was made before these pictures existed, so they are added now and fade in
    // with the background.
    c.Page5frame5_fadein.images.insert(c.Page5frame5_fadein.images.end(),
                                       {smoke, c.Page5frame5_Rocket.target->GetComponent<engine::Image>(), question});
}

void BuildPage6(ComicAnimator& c, engine::Transform* p) {
    c.Page6frame1_fadein = List({Picture(p, "p6_f1")}, 1.4f);
    c.Page6frame1_hand = Mover(p, "p6_f1_hand", {120, 0}, 0.8f);
    c.Page6frame1_fadein.images.push_back(c.Page6frame1_hand.target->GetComponent<engine::Image>());
    c.Page6frame2_fadein = List({Picture(p, "p6_f2")}, 1.4f);
    engine::Image* planet = Picture(p, "p6_f2_planet");
    // The planet begins at 0.55 of its size and grows at a low speed of 0.35.
    c.Page6frame2_Planete = Scaler(planet->transform(), 0.55f, 0.35f, EaseFunctions::EaseOutQuad);
    // Created before the rocket, so the glow lies behind it. It is not in the frame's fade list.
    c.Page6frame2_RocketLight = One(Picture(p, "p6_f2_rocket_light"), 2.5f);
    // Starts 380 pixels to the left and 620 below, so the rocket crosses the frame upwards to the
    // right.
    c.Page6frame2_Rocket = Mover(p, "p6_f2_rocket", {-380, 620}, 0.45f, EaseFunctions::EaseOutQuad);
    c.Page6frame2_fadein.images.insert(c.Page6frame2_fadein.images.end(),
                                       {planet, c.Page6frame2_Rocket.target->GetComponent<engine::Image>()});
}

void BuildPage7(ComicAnimator& c, engine::Transform* p) {
    c.Page7frame1_fadein = List({Picture(p, "p7_f1"), Caption(p, "YearsCaption", "YEARS LATER...", {80, 80}, {560, 90}, 44)},
                                0.8f);
    c.Page7frame2_fadein = List({Picture(p, "p7_f2"), Picture(p, "p7_f2_bunkard")}, 1.0f);
    // The bubble is in no fade list: it starts at scale 0 and so cannot be seen until it grows.
    // The texts are its children and grow with it.
    engine::Image* cloud = Picture(p, "p7_f2_cloud");
    c.Page7frame2_Cloud = Scaler(cloud->transform(), 0.0f, 2.2f, EaseFunctions::EaseOutCubic);
    // The typed lines sit in the bubble; the tint of a typed label is its own.
    engine::Text* main = ui::Label(ui::Fill("MainText", cloud->transform(), 44, 120, 44, 40),
                                   "It is quiet up here. Time to find out what is left of the world", 42,
                                   engine::TextAnchor::UpperLeft, ui::colors::Ink);
    main->fontStyle = engine::FontStyle::Bold;
    engine::Text* dots = ui::Label(ui::Fill("DotsText", cloud->transform(), 44, 96, 44, 180), ". . . . .", 56,
                                   engine::TextAnchor::LowerRight, ui::colors::Ink);
    dots->fontStyle = engine::FontStyle::Bold;
    // The typed texts are handed over with their full wording in the label and the second field
    // left empty.
    c.Page7frame2_mainText = {main, {}};
    c.Page7frame2_dotsText = {dots, {}};
    c.Page7frame2_Text_Speed = 15;
}

}  // namespace

// With a parent the comic stretches over it and relies on the canvas above; without one it becomes
// a canvas of its own. The caller gets the root back switched on, but the comic still has to be
// started.
engine::GameObject* BuildComic(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::CreateWith<RectTransform>("Comic", parent);
    // Built switched off, so that the comic prepares itself once every field is set.
    root->SetActive(false);
    if (parent) {
        static_cast<RectTransform*>(root->transform())->Stretch();
    } else {
        engine::Canvas* canvas = ui::ScreenCanvas(root, 800);
        // Without a raycaster the skip button on this canvas would receive no clicks.
        root->AddComponent<engine::GraphicRaycaster>();
        // Laid out for the screen now: the preparation records where the pictures stand.
        canvas->setScaleFactor(root->GetComponent<engine::CanvasScaler>()->ComputeScaleFactor(
            engine::Screen::width(), engine::Screen::height()));
        canvas->FitToScreen(engine::Screen::width(), engine::Screen::height());
    }
    auto* comic = root->AddComponent<ComicAnimator>();
    // Static because the animator keeps a pointer to it, which must stay valid after this function
    // returns. Comics share the one object, and each build writes the same values again.
    static AudioData music;
    music.Id = "comic_music";
    music.clips = {"comic_music"};
    music.volume = 0.8f;
    comic->comicMusic = &music;
    comic->background_Speed = 2.2f;
    comic->background_Function = EaseFunctions::EaseOutQuad;

    // Created first, so it lies behind the pages.
    RectTransform* backdrop = ui::Fill("MainBackground", root->transform());
    comic->mainBackground = ui::Panel(backdrop, kBackdrop);
    using PageBuilder = void (*)(ComicAnimator&, engine::Transform*);
    // The position in the table is the page number less one, and the table needs at least
    // PageCount entries.
    const PageBuilder builders[] = {BuildPage1, BuildPage2, BuildPage3, BuildPage4, BuildPage5, BuildPage6, BuildPage7};
    for (int i = 0; i < ComicAnimator::PageCount; ++i) {
        engine::GameObject* page = Page(root->transform(), i + 1);
        // The animator gets the page object here, while the builder fills in the fields of the
        // pictures on it.
        comic->pages[i] = page;
        builders[i](*comic, page->transform());
    }
    // Comes after the pages, so it covers them, and the skip button made next lies above it in
    // turn. It lets clicks through, although it fills the screen.
    RectTransform* overlay = ui::Fill("Background", root->transform());
    comic->background = ui::Panel(overlay, kOverlay);
    comic->background->raycastTarget = false;

    // Anchored to the top-right corner, so negative offsets lead into the screen. The callback
    // points to an animator on the same root, and the two go together.
    engine::Button* skip = ui::RaisedButton("SkipButton", root->transform(), {1, 1}, {230, 104}, {-145, -90}, "SKIP",
                                            ui::ButtonStyle::Neutral, [comic] { comic->OnSkipButtonClick(); });
    comic->skipButton = skip->gameObject();
    auto* trigger = root->AddComponent<ComicSkipButtonTrigger>();
    trigger->comic = comic;
    trigger->delay = 1.5f;

    // Whatever the comic's preparation reads has to be set above this line.
    root->SetActive(true);
    return root;
}

// Loading this address runs BuildComic anew, so each load gives a separate comic.
void RegisterComicTemplate() { engine::Addressables::RegisterTemplate(ExpeditionTutorial::ComicAddress, BuildComic); }

}  // namespace game
