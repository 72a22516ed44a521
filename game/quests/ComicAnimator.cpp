/*
 * Runs the comic's start, page changes, ending and skip, and supplies the tweens that its pages
 * are built from. StartComic silences the game, shows the object and starts the page script. The
 * script ends through ComicEnd, while a skip click stops every routine and runs SkipAnim instead;
 * both raise the end event and hide the object. A tween is a routine that moves t from 0 to 1 by
 * frame time, eases it and blends two end values. The full-screen overlay is shared by the page
 * changes and both endings, which fade it in, swap what lies behind it and clear it again.
 */
#include "game/quests/ComicAnimator.h"

#include "engine/core/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/Utf16Text.h"
#include "game/frame/AudioManager.h"
#include "game/frame/UserPreferences.h"
#include "game/items/BackPackController.h"
#include "game/items/EquipmentManager.h"
#include "game/quests/ExpeditionTutorial.h"

using engine::Color;
using engine::Ref;
using engine::Routine;
using engine::Vector3;

namespace {

// The eased value of every step, limited to 0..1.
float Eased(EaseFunctions function, float t) { return engine::Mathf::Clamp01(HelpFunc::GetValueFor(function, t)); }

// v = 0 gives a and v = 1 gives b; the eased values passed in are already clamped, so a blend
// never overshoots either end.
Color Blend(Color a, Color b, float v) { return a + (b - a) * v; }
Vector3 Blend(Vector3 a, Vector3 b, float v) { return a + (b - a) * v; }

// Speed is the share of t gained per second, so at speed 2 a tween takes about half a second.
float Step(float speed) { return engine::Time::deltaTime() * speed; }

// A reference the comic's data left unset stops the routine that needs it, with a report.
template <class T>
bool Present(const Ref<T>& ref, const char* what) {
    if (ref) return true;
    engine::Debug::LogError(std::string("The comic is missing ") + what);
    return false;
}

// Raised by both endings, so listeners hear of the end whether the comic was played through or
// skipped.
void RaiseComicEnd() {
    if (ExpeditionTutorial::OnComicEnd.HasListeners()) ExpeditionTutorial::OnComicEnd.Invoke();
}

}  // namespace

// --- control -------------------------------------------------------------------------------------

void ComicAnimator::Awake() {
    // The overlay's authored colour has to be read before it is overwritten, because both fade
    // colours are that colour with alpha 1 and alpha 0.
    if (skipButton) skipButton->SetActive(false);
    if (background) {
        visibleBackgroundColor = background->color.WithAlpha(1);
        blindBackgroundColor = background->color.WithAlpha(0);
        background->color = blindBackgroundColor;
    }
    PrepareElements();
    gameObject()->SetActive(false);
}

// Silencing comes first, since stopping all music after PlayMusic would also end the comic's own
// track. The object is shown before the script starts because Awake left it hidden, and a hidden
// object runs no routines.
void ComicAnimator::StartComic() {
    TurnOffMusic();
    TurnOffSound();
    AudioManager::instance().PlayMusic(comicMusic, false);
    if (EquipmentManager::HasInstance()) {
        if (BackPackController* backpack = EquipmentManager::instance().backPackController) backpack->RemoveAllItems();
    }
    StopAllCoroutines();
    gameObject()->SetActive(true);
    StartCoroutine(ComicAnim());
}

void ComicAnimator::InitSkipButton() {
    if (skipButton) skipButton->SetActive(true);
}

void ComicAnimator::OnSkipButtonClick() {
    // Only the first click counts; a second one would stop the closing fade and begin it again.
    if (isSkipClick) return;
    // Music and sound return at the click, because the stop below also ends the page script and
    // with it ComicEnd, which would otherwise restore them.
    TurnOnMusic();
    TurnOnSound();
    if (skipButton) skipButton->SetActive(false);
    isSkipClick = true;
    StopAllCoroutines();
    StartCoroutine(SkipAnim());
}

void ComicAnimator::TurnOnMusic() {
    AudioManager& audio = AudioManager::instance();
    // The comic's track must stop before the shelter loop starts, or the two would play together.
    audio.StopAllMusic();
    UserPreferences::instance().playerData.music = true;
    if (audio.allAudio) audio.PlayMusic(audio.allAudio->shelter_sounds, true);
}

void ComicAnimator::TurnOnSound() {
    UserPreferences::instance().playerData.sound = true;
    engine::Debug::Log("Turn ON Sound - Comic");
}

void ComicAnimator::TurnOffMusic() { AudioManager::instance().StopAllMusic(); }

void ComicAnimator::TurnOffSound() {
    UserPreferences::instance().playerData.sound = false;
    AudioManager::instance().StopAllSounds();
    engine::Debug::Log("Turn OFF Sound - Comic");
}

engine::RoutineHandle ComicAnimator::Run(Routine routine) { return StartCoroutine(std::move(routine)); }

// The page index counts from 0 and page + 1 is read too, so the highest valid value is PageCount -
// 2, which is 5. The swap waits for the overlay fade so that the change happens behind it.
Routine ComicAnimator::PageTransition(int page) {
    const auto fade = Run(FadeinBackground());
    co_await fade;
    if (!Present(pages[page], "a page") || !Present(pages[page + 1], "a page") || !Present(background, "its overlay"))
        co_return;
    pages[page]->SetActive(false);
    pages[page + 1]->SetActive(true);
    background->color = blindBackgroundColor;
    co_await engine::NextFrame();
}

Routine ComicAnimator::ComicEnd() {
    // The event goes out before the closing fade here, whereas SkipAnim raises it after its fade,
    // once the pages are hidden.
    RaiseComicEnd();
    const auto fade = Run(FadeinBackground());
    co_await fade;
    if (!Present(pages[6], "page 7") || !Present(background, "its overlay")) co_return;
    pages[6]->SetActive(false);
    background->color = blindBackgroundColor;
    // Hiding stops every routine of the comic, this one once it next waits, so the switches
    // come back in this same step.
    gameObject()->SetActive(false);
    TurnOnMusic();
    TurnOnSound();
}

// Two fades in a row: the overlay covers the current page, all pages are hidden behind it, then
// the backdrop fades out. Any page may be showing when the click comes, so all of them are
// switched off.
Routine ComicAnimator::SkipAnim() {
    const auto fade = Run(FadeinBackground());
    co_await fade;
    for (const Ref<engine::GameObject>& page : pages)
        if (page) page->SetActive(false);
    float t = 0;
    if (background) background->color = blindBackgroundColor;
    RaiseComicEnd();
    if (!Present(mainBackground, "its backdrop")) co_return;
    // With steps of 0.25 the backdrop is set at t = 0, 0.25, 0.5, 0.75 and 1, and the next value,
    // 1.25, ends the loop.
    while (t <= 1) {
        mainBackground->color = Blend(visibleBackgroundColor, blindBackgroundColor, Eased(background_Function, t));
        t += Step(background_Speed);
        co_await engine::NextFrame();
        if (!mainBackground) co_return;
    }
    gameObject()->SetActive(false);
}

// --- tween primitives ----------------------------------------------------------------------------
// Each checks its end at the start of a step, so the last value it applies is the one for the last
// t below 1; the overlay fade alone also applies t = 1 itself.

Routine ComicAnimator::FadeinBackground() {
    if (!Present(background, "its overlay")) co_return;
    float t = 0;
    while (t <= 1) {
        background->color = Blend(blindBackgroundColor, visibleBackgroundColor, Eased(background_Function, t));
        t += Step(background_Speed);
        co_await engine::NextFrame();
        // The picture may be destroyed while the routine waits, so the reference is tested again
        // before its next use.
        if (!background) co_return;
    }
}

// Parameters are taken by value because the routine outlives the call that made it. Only the
// picture loop moves t, so the list needs at least one picture for the fade to end.
Routine ComicAnimator::FadeIn(std::vector<Ref<engine::Graphic>> images, Color startColor, Color endColor, float speed,
                              EaseFunctions function) {
    float t = 0;
    while (t < 1) {
        // t moves on after every picture, so a list fades faster the longer it is.
        for (const Ref<engine::Graphic>& image : images) {
            // With three pictures and a step of 0.1, the first frame uses t = 0, 0.1 and 0.2 and
            // the second starts at 0.3. If t passes 1 within a frame, the remaining pictures get
            // the end colour through the clamp.
            if (!Present(image, "a picture")) co_return;
            image->color = Blend(startColor, endColor, Eased(function, t));
            t += Step(speed);
        }
        co_await engine::NextFrame();
    }
}

// One picture fades as a list of one.
Routine ComicAnimator::FadeIn(Ref<engine::Graphic> image, Color startColor, Color endColor, float speed,
                              EaseFunctions function) {
    return FadeIn(std::vector<Ref<engine::Graphic>>{image}, startColor, endColor, speed, function);
}

// Has no end of its own: it runs until it is stopped or a picture is missing.
Routine ComicAnimator::BlinkColor(std::vector<Ref<engine::Graphic>> images, Color startColor, Color endColor,
                                  float speed, EaseFunctions function) {
    float t = 0;
    bool toEnd = true;
    while (true) {
        for (const Ref<engine::Graphic>& image : images) {
            // Tested per picture, so the direction can turn in the middle of a list. With two
            // pictures and a step of 0.3, they get 0 and 0.3, then 0.6 and 0.9; the next value,
            // 1.2, becomes 0 on the way back.
            if (t >= 1) {
                t = 0;
                toEnd = !toEnd;
            }
            if (!Present(image, "a picture")) co_return;
            const float v = Eased(function, t);
            image->color = toEnd ? Blend(startColor, endColor, v) : Blend(endColor, startColor, v);
            t += Step(speed);
        }
        co_await engine::NextFrame();
    }
}

// One picture blinks as a list of one.
Routine ComicAnimator::BlinkColor(Ref<engine::Graphic> image, Color startColor, Color endColor, float speed,
                                  EaseFunctions function) {
    return BlinkColor(std::vector<Ref<engine::Graphic>>{image}, startColor, endColor, speed, function);
}

// Works in world space between two positions fixed at the call, so later movement of a start
// marker has no effect.
Routine ComicAnimator::MoveTransform(Ref<engine::Transform> moved, Vector3 startPos, Vector3 endPos, float speed,
                                     EaseFunctions function) {
    float t = 0;
    while (t < 1) {
        if (!Present(moved, "a moved element")) co_return;
        moved->setPosition(Blend(startPos, endPos, Eased(function, t)));
        t += Step(speed);
        co_await engine::NextFrame();
    }
}

// The same slide relative to the parent, so the element still follows a parent that moves
// meanwhile.
Routine ComicAnimator::MoveTransformLocalPos(Ref<engine::Transform> moved, Vector3 startPos, Vector3 endPos,
                                             float speed, EaseFunctions function) {
    float t = 0;
    while (t < 1) {
        if (!Present(moved, "a moved element")) co_return;
        moved->setLocalPosition(Blend(startPos, endPos, Eased(function, t)));
        t += Step(speed);
        co_await engine::NextFrame();
    }
}

namespace {

// The world rotation blended between the two markers' current rotations.
bool ApplyRotation(const Ref<engine::Transform>& target, const Ref<engine::Transform>& from,
                   const Ref<engine::Transform>& to, float v) {
    // Both markers are read at every step, so they must exist for as long as the turn lasts; a
    // false result ends the calling routine.
    if (!Present(target, "a turned element") || !Present(from, "a rotation marker") || !Present(to, "a rotation marker"))
        return false;
    target->setRotation(engine::Quaternion::Lerp(from->rotation(), to->rotation(), v));
    return true;
}

}  // namespace

// Swings to the end marker and back. Without loop it stops after the return leg, so the target
// finishes near its start rotation; with loop it keeps swinging.
Routine ComicAnimator::RotateTransform(Ref<engine::Transform> target, Ref<engine::Transform> startTransform,
                                       Ref<engine::Transform> endTransform, float speed, EaseFunctions function,
                                       bool loop) {
    float t = 0;
    bool back = false;
    while (true) {
        if (t >= 1) {
            t = 0;
            // With a step of 0.4, each leg applies t = 0, 0.4 and 0.8; the first 1.2 turns the
            // swing round and the second ends it unless it loops.
            if (back && !loop) co_return;
            back = !back;
        }
        const float v = Eased(function, t);
        const bool applied = back ? ApplyRotation(target, endTransform, startTransform, v)
                                  : ApplyRotation(target, startTransform, endTransform, v);
        if (!applied) co_return;
        t += Step(speed);
        co_await engine::NextFrame();
    }
}

// Turns one way only: without loop the target stays near the end marker's rotation, and with loop
// it jumps back to the start.
Routine ComicAnimator::RotateTransformTo(Ref<engine::Transform> target, Ref<engine::Transform> startTransform,
                                         Ref<engine::Transform> endTransform, float speed, EaseFunctions function,
                                         bool loop) {
    float t = 0;
    while (true) {
        if (t >= 1) {
            if (!loop) co_return;
            t = 0;  // a saw-tooth repeat: the start again in this same step
        }
        if (!ApplyRotation(target, startTransform, endTransform, Eased(function, t))) co_return;
        t += Step(speed);
        co_await engine::NextFrame();
    }
}

Routine ComicAnimator::ScaleTransformTo(Ref<engine::Transform> target, Vector3 startScale, Vector3 endScale,
                                        float speed, EaseFunctions function, bool loop) {
    float t = 0;
    while (true) {
        if (t >= 1) {
            if (!loop) co_return;
            // A looping growth jumps back to the start scale instead of shrinking to it.
            t = 0;
        }
        if (!Present(target, "a grown element")) co_return;
        target->setLocalScale(Blend(startScale, endScale, Eased(function, t)));
        t += Step(speed);
        co_await engine::NextFrame();
    }
}

Routine ComicAnimator::TypeText(Ref<engine::Text> label, std::string fullText, float rate) {
    // The text is counted in UTF-16 units, as its authors wrote it; a character outside the Basic
    // Multilingual Plane appears whole on the step that adds its second unit.
    const engine::Utf16Text full(fullText);
    if (full.Empty()) co_return;
    float t = 0;
    size_t index = 0;
    while (true) {
        // At most one unit is added per frame, and what t has beyond 1 is dropped. With a step of
        // 0.6, t goes 0, 0.6, 1.2, so a unit appears every second frame. The label keeps its
        // earlier text until the first unit is due.
        if (t >= 1) {
            t = 0;
            ++index;
            if (!Present(label, "a typed label")) co_return;
            label->text = full.Prefix(index);
            // Ends in the same step that shows the last unit, so whoever waits for the text loses
            // no further frame here.
            if (index >= full.Length()) co_return;
        }
        t += Step(rate);
        co_await engine::NextFrame();
    }
}
