// The comic's script: the start pose of every page element and the order of steps in every frame
// of the seven pages (5, 4, 8, 3, 5, 2 and 2 frames). The tweens are in ComicAnimator.cpp.
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "game/quests/ComicAnimator.h"

using engine::Routine;

namespace {

// Null entries are skipped. The colour is set at once, without a tween; PrepareElements passes
// blindColor, the same colour that Fade starts from, so a fade begins from what is already on
// screen.
void Blind(ComicImageList& list, engine::Color color) {
    for (auto& image : list.images)
        if (image) image->color = color;
}
void Blind(ComicImage& element, engine::Color color) {
    if (element.image) element.image->color = color;
}
// The authored pose is the end; the marker gives the start.
void Place(ComicMover& mover) {
    // With no marker the element stays at its authored pose and endPos is left untouched.
    if (!mover.target || !mover.startPos) return;
    // The end must be read before the target is moved: afterwards position() would give the marker
    // and the tween would have no distance to cover. A second Place on the same mover would store
    // the marker as the end for that reason. With the target authored at x = 5 and the marker at x
    // = -3, endPos.x becomes 5 and the target goes to -3.
    mover.endPos = mover.target->position();
    mover.target->setPosition(mover.startPos->position());
}
// The same steps in the parent's space. endPos is then a local position and must be played by a
// local tween, as Page5Anim does with MoveTransformLocalPos; Move would take it for a world
// position.
void PlaceLocal(ComicMover& mover) {
    if (!mover.target || !mover.startPos) return;
    mover.endPos = mover.target->localPosition();
    mover.target->setLocalPosition(mover.startPos->localPosition());
}
void Place(ComicRotator& rotator) {
    // Nothing is recorded here, unlike for a mover: the rotator holds its own end, which Turn and
    // Swing pass on.
    if (rotator.target && rotator.start) rotator.target->setRotation(rotator.start->rotation());
}
void Place(ComicScaler& scaler) {
    // Both scales are stored in the scaler, so the scale authored on the target is overwritten
    // without being read.
    if (scaler.target) scaler.target->setLocalScale(scaler.startScale);
}
void Capture(ComicText& text) {
    if (!text.label) return;
    // The string is saved before the label is cleared, because Page7Anim types it back from here.
    // A second Capture before the typing would replace it with the empty string.
    text.text = text.label->text;
    text.label->text.clear();
}

}  // namespace

// Must run before the pages play, and once only, because Place and Capture read the authored pose
// and text and then overwrite them. A new element needs an entry here as well as a step in its
// page; without the entry a picture that should fade in would already be visible when its page is
// shown.
void ComicAnimator::PrepareElements() {
    // 1. Pictures transparent; page 3's first light keeps its authored colour until it blinks.
    for (ComicImageList* list : {&Page1frame1_fadein, &Page1frame3_fadein, &Page1frame3_lightsAnim,
                                 &Page1frame5_fadein2, &Page1frame5_fadein3, &Page2frame1_fadein, &Page2frame2_fadein,
                                 &Page2frame4_Fadein, &Page3frame1_fadein, &Page3frame2_fadein, &Page3frame3_fadein,
                                 &Page3frame4_fadein, &Page3frame5_fadein, &Page3frame6_fadein, &Page3frame7_fadein,
                                 &Page3frame8_fadein, &Page4frame1_fadein, &Page4frame2_fadein, &Page4frame3_fadein,
                                 &Page5frame1_fadein, &Page5frame2_fadein, &Page5frame3_fadein, &Page5frame5_fadein,
                                 &Page6frame1_fadein, &Page6frame2_fadein, &Page7frame1_fadein, &Page7frame2_fadein})
        Blind(*list, blindColor);
    for (ComicImage* image : {&Page1frame5_fadein1, &Page2frame1_Light, &Page2frame2_Light, &Page3frame2_lightsAnim,
                              &Page3frame5_lightsAnim, &Page3frame6_lightsAnim, &Page5frame2_Light,
                              &Page5frame3_question, &Page5frame4_Light, &Page6frame2_RocketLight})
        Blind(*image, blindColor);
    // 2. Movers at their markers.
    for (ComicMover* mover : {&Page1frame1_moveHands, &Page1frame2_move, &Page1frame4_move, &Page2frame3_move,
                              &Page2frame4_Rocket, &Page3frame3_agent, &Page3frame4_hand, &Page3frame7_agent,
                              &Page3frame8_hand, &Page3frame8_rocket, &Page5frame1_MrBunkard, &Page5frame3_MrBunkard,
                              &Page5frame4_Move, &Page5frame5_Rocket, &Page6frame1_hand, &Page6frame2_Rocket})
        Place(*mover);
    // Kept out of the loop above because Page5Anim moves the smoke in local space.
    PlaceLocal(Page5frame5_SmokeMove);
    // 3. Rotators at their start markers.
    for (ComicRotator* rotator : {&Page1frame5Light1, &Page1frame5Light2, &Page1frame5MrBunkard, &Page3frame1Guy,
                                  &Page3frame5_guy})
        Place(*rotator);
    // 4. Scalers at their start scales.
    for (ComicScaler* scaler : {&Page4frame1_explosion, &Page4frame2_explosion, &Page4frame3_explosion,
                                &Page5frame5_SmokeScale, &Page5frame5_Question, &Page6frame2_Planete, &Page7frame2_Cloud})
        Place(*scaler);
    // 5. The typed texts, captured and cleared.
    Capture(Page7frame2_mainText);
    Capture(Page7frame2_dotsText);
}

// --- step words ------------------------------------------------------------------------------------

Routine ComicAnimator::Fade(const ComicImageList& list) {
    return FadeIn(list.images, blindColor, visibleColor, list.Speed, list.Function);
}
Routine ComicAnimator::Fade(const ComicImage& element) {
    return FadeIn(element.image, blindColor, visibleColor, element.Speed, element.Function);
}
// The pages start blinks but do not await them, so the script goes on while the lights are
// blinking.
Routine ComicAnimator::Blink(const ComicImage& element) {
    return BlinkColor(element.image, blindColor, visibleColor, element.Speed, element.Function);
}
Routine ComicAnimator::Move(const ComicMover& mover) {
    // The caller still gets a routine it can run and await, so a missing marker costs this one
    // movement and not the rest of the page.
    if (!mover.startPos) return Missing("a start marker");
    // The marker is read once, when Move is called; a marker that travels afterwards does not
    // change this tween, unlike in PageOneMove.
    return MoveTransform(mover.target, mover.startPos->position(), mover.endPos, mover.Speed, mover.Function);
}
// Page 3 awaits its turns, so a turn has to end by itself. Page 1 starts its swings without
// waiting for them.
Routine ComicAnimator::Turn(const ComicRotator& rotator) {
    return RotateTransformTo(rotator.target, rotator.start, rotator.end, rotator.Speed, rotator.Function, false);
}
Routine ComicAnimator::Swing(const ComicRotator& rotator) {
    return RotateTransform(rotator.target, rotator.start, rotator.end, rotator.Speed, rotator.Function, true);
}
Routine ComicAnimator::Grow(const ComicScaler& scaler) {
    return ScaleTransformTo(scaler.target, scaler.startScale, scaler.endScale, scaler.Speed, scaler.Function, false);
}

// Moves the target from the marker to endPos with one placement per frame. t is the progress: at
// Speed 1 and 0.25 seconds a frame it takes the values 0, 0.25, 0.5 and 0.75, and the loop ends
// when it reaches 1. Speed must be above 0, or t never gets there.
Routine ComicAnimator::PageOneMove(const ComicMover& mover) {
    float t = 0;
    while (t < 1) {
        // Checked at each step and not once before the loop, because the target or the marker may
        // have gone while the routine was suspended. The routine then simply ends, and the page
        // awaiting it carries on.
        if (!mover.target || !mover.startPos) {
            engine::Debug::LogError("The comic is missing a moved element or its start marker");
            co_return;
        }
        // The curve turns the progress into the share of the way covered, and the clamp keeps a
        // curve that overshoots from carrying the element past either end. With v = 0.25, a start
        // at x = -3 and an end at x = 5, x becomes -3 + 8 * 0.25 = -1.
        const float v = engine::Mathf::Clamp01(HelpFunc::GetValueFor(mover.Function, t));
        const engine::Vector3 start = mover.startPos->position();  // the marker, read anew each step
        mover.target->setPosition(start + (mover.endPos - start) * v);
        t += engine::Time::deltaTime() * mover.Speed;
        co_await engine::NextFrame();
    }
}

// The index counts from 0 and must lie within pages, while the message counts from 1: a missing
// pages[2] is reported as page 3. On false the page's routine returns before its frames and its
// transition.
bool ComicAnimator::ShowPage(int index) {
    if (!pages[index]) {
        engine::Debug::LogError("The comic is missing page " + std::to_string(index + 1));
        return false;
    }
    pages[index]->SetActive(true);
    return true;
}

// The text is taken by value so that it is copied into the coroutine's frame; a reference to a
// caller's temporary could dangle by the time the body runs.
Routine ComicAnimator::Missing(std::string what) {
    engine::Debug::LogError("The comic is missing " + what);
    co_return;
}

// --- the pages ---------------------------------------------------------------------------------------
// A handle kept in a local and then awaited is a "wait"; a routine only started runs alongside.

Routine ComicAnimator::ComicAnim() {
    // The order of this list is the order of play. Awaiting each page keeps the next one back
    // until the current page has finished its transition; a page whose object is missing ends at
    // once and the loop moves on.
    for (auto page : {&ComicAnimator::Page1Anim, &ComicAnimator::Page2Anim, &ComicAnimator::Page3Anim,
                      &ComicAnimator::Page4Anim, &ComicAnimator::Page5Anim, &ComicAnimator::Page6Anim,
                      &ComicAnimator::Page7Anim}) {
        const auto running = Run((this->*page)());
        co_await running;
    }
    co_await engine::NextFrame();
}

Routine ComicAnimator::Page1Anim() {
    if (!ShowPage(0)) co_return;
    {  // frame 1
        const auto fade = Run(Fade(Page1frame1_fadein));
        co_await fade;
        // The hands start after the fade has been awaited. Starting both routines before the first
        // await would play them together.
        const auto hands = Run(PageOneMove(Page1frame1_moveHands));
        co_await hands;
        co_await engine::NextFrame();
    }
    {  // frame 2
        // There is no fade in this frame: the picture comes in by its movement alone, from the
        // marker where PrepareElements put it.
        const auto move = Run(PageOneMove(Page1frame2_move));
        co_await move;
        co_await engine::NextFrame();
    }
    {  // frame 3
        // BlinkColor is called directly because these lights are a list, while Blink takes a
        // single image. It starts before the fade and runs alongside it.
        Run(BlinkColor(Page1frame3_lightsAnim.images, blindColor, visibleColor, Page1frame3_lightsAnim.Speed,
                       Page1frame3_lightsAnim.Function));
        const auto fade = Run(Fade(Page1frame3_fadein));
        co_await fade;
        co_await engine::NextFrame();
    }
    {  // frame 4
        const auto move = Run(PageOneMove(Page1frame4_move));
        co_await move;
        co_await engine::NextFrame();
    }
    {  // frame 5
        const auto fade1 = Run(Fade(Page1frame5_fadein1));
        co_await fade1;
        // The three fades of this frame follow one another, and the swings are started in between:
        // both lights together with the second fade, the last swing together with the third. None
        // of the swings holds up the page.
        Run(Swing(Page1frame5Light1));
        Run(Swing(Page1frame5Light2));
        const auto fade2 = Run(Fade(Page1frame5_fadein2));
        co_await fade2;
        Run(Swing(Page1frame5MrBunkard));
        const auto fade3 = Run(Fade(Page1frame5_fadein3));
        co_await fade3;
        co_await engine::NextFrame();
    }
    // The index is the one given to ShowPage above; the two must be changed together.
    const auto transition = Run(PageTransition(0));
    co_await transition;
}

Routine ComicAnimator::Page2Anim() {
    if (!ShowPage(1)) co_return;
    {  // frame 1
        const auto fade = Run(Fade(Page2frame1_fadein));
        co_await fade;
        co_await engine::NextFrame();
        // Started after the fade, since the light was made transparent in PrepareElements and
        // would otherwise blink over a half-visible picture. Frame 2 begins without waiting for
        // it.
        Run(Blink(Page2frame1_Light));
    }
    {  // frame 2
        const auto fade = Run(Fade(Page2frame2_fadein));
        co_await fade;
        co_await engine::NextFrame();
        Run(Blink(Page2frame2_Light));
    }
    {  // frame 3
        const auto move = Run(Move(Page2frame3_move));
        co_await move;
    }
    {  // frame 4
        const auto fade = Run(Fade(Page2frame4_Fadein));
        co_await fade;
        // The rocket is awaited so that the page does not turn before it has arrived.
        const auto rocket = Run(Move(Page2frame4_Rocket));
        co_await rocket;
    }
    const auto transition = Run(PageTransition(1));
    co_await transition;
}

Routine ComicAnimator::Page3Anim() {
    if (!ShowPage(2)) co_return;
    {  // frame 1
        const auto fade = Run(Fade(Page3frame1_fadein));
        co_await fade;
        co_await engine::NextFrame();
        Run(Blink(Page3frame1_lightsAnim));
        // The light blinks during the turn, but only the turn is awaited and delays frame 2.
        const auto guy = Run(Turn(Page3frame1Guy));
        co_await guy;
        co_await engine::NextFrame();
        co_await engine::NextFrame();
    }
    {  // frame 2
        const auto fade = Run(Fade(Page3frame2_fadein));
        co_await fade;
        Run(Blink(Page3frame2_lightsAnim));
    }
    {  // frame 3
        const auto fade = Run(Fade(Page3frame3_fadein));
        co_await fade;
        const auto agent = Run(Move(Page3frame3_agent));
        co_await agent;
    }
    {  // frame 4
        const auto fade = Run(Fade(Page3frame4_fadein));
        co_await fade;
        co_await engine::NextFrame();
        const auto hand = Run(Move(Page3frame4_hand));
        co_await hand;
        co_await engine::NextFrame();
    }
    {  // frame 5
        const auto fade = Run(Fade(Page3frame5_fadein));
        co_await fade;
        co_await engine::NextFrame();
        Run(Blink(Page3frame5_lightsAnim));
        const auto guy = Run(Turn(Page3frame5_guy));
        co_await guy;
    }
    {  // frame 6
        const auto fade = Run(Fade(Page3frame6_fadein));
        co_await fade;
        co_await engine::NextFrame();
        // Nothing moves in this frame, so frame 7 starts its fade as soon as the blink is running.
        Run(Blink(Page3frame6_lightsAnim));
    }
    {  // frame 7
        const auto fade = Run(Fade(Page3frame7_fadein));
        co_await fade;
        co_await engine::NextFrame();
        const auto agent = Run(Move(Page3frame7_agent));
        co_await agent;
    }
    {  // frame 8
        const auto fade = Run(Fade(Page3frame8_fadein));
        co_await fade;
        co_await engine::NextFrame();
        // Page3frame8_rocket is not started here: it waits at its marker until Page4Anim moves it.
        const auto hand = Run(Move(Page3frame8_hand));
        co_await hand;
    }
    const auto transition = Run(PageTransition(2));
    co_await transition;
}

Routine ComicAnimator::Page4Anim() {
    if (!ShowPage(3)) co_return;
    // The three frames share one pattern, so they are rows of a fade and an explosion. The rows
    // hold pointers: the routines work on the members prepared earlier and not on copies, and the
    // address of the explosion can tell the last row apart.
    for (auto [fadein, explosion] : {std::pair{&Page4frame1_fadein, &Page4frame1_explosion},
                                     std::pair{&Page4frame2_fadein, &Page4frame2_explosion},
                                     std::pair{&Page4frame3_fadein, &Page4frame3_explosion}}) {
        const auto fade = Run(Fade(*fadein));
        co_await fade;
        co_await engine::NextFrame();
        // The rocket of the last frame flies while its explosion grows; the frame waits for the blast.
        if (explosion == &Page4frame3_explosion) Run(Move(Page3frame8_rocket));
        const auto grow = Run(Grow(*explosion));
        co_await grow;
        co_await engine::NextFrame();
        co_await engine::NextFrame();
    }
    const auto transition = Run(PageTransition(3));
    co_await transition;
}

Routine ComicAnimator::Page5Anim() {
    if (!ShowPage(4)) co_return;
    {  // frame 1
        const auto fade = Run(Fade(Page5frame1_fadein));
        co_await fade;
        const auto bunkard = Run(Move(Page5frame1_MrBunkard));
        co_await bunkard;
        co_await engine::NextFrame();
    }
    {  // frame 2
        const auto fade = Run(Fade(Page5frame2_fadein));
        co_await fade;
        Run(Blink(Page5frame2_Light));
        co_await engine::NextFrame();
    }
    {  // frame 3
        const auto fade = Run(Fade(Page5frame3_fadein));
        co_await fade;
        // The question fades in while the figure moves. Only the movement is awaited, so its Speed
        // sets the length of the frame.
        Run(Fade(Page5frame3_question));
        const auto bunkard = Run(Move(Page5frame3_MrBunkard));
        co_await bunkard;
        co_await engine::NextFrame();
    }
    {  // frame 4
        const auto move = Run(Move(Page5frame4_Move));
        co_await move;
        // The light waits until the picture has stopped moving, then blinks on into frame 5.
        Run(Blink(Page5frame4_Light));
        co_await engine::NextFrame();
    }
    {  // frame 5
        const auto fade = Run(Fade(Page5frame5_fadein));
        co_await fade;
        const ComicMover& smoke = Page5frame5_SmokeMove;
        // The marker is checked here because its local position is read before the tween exists;
        // Move makes the same check for world positions.
        if (smoke.startPos)
            Run(MoveTransformLocalPos(smoke.target, smoke.startPos->localPosition(), smoke.endPos, smoke.Speed, smoke.Function));
        else
            Run(Missing("the smoke's start marker"));
        // The smoke, the question and the rocket run side by side. The frame ends with the rocket,
        // whatever the other two still have to do.
        Run(Grow(Page5frame5_Question));
        const auto rocket = Run(Move(Page5frame5_Rocket));
        co_await rocket;
        co_await engine::NextFrame();
    }
    const auto transition = Run(PageTransition(4));
    co_await transition;
}

Routine ComicAnimator::Page6Anim() {
    if (!ShowPage(5)) co_return;
    {  // frame 1
        const auto fade = Run(Fade(Page6frame1_fadein));
        co_await fade;
        co_await engine::NextFrame();
        const auto hand = Run(Move(Page6frame1_hand));
        co_await hand;
        co_await engine::NextFrame();
    }
    {  // frame 2
        const auto fade = Run(Fade(Page6frame2_fadein));
        co_await fade;
        co_await engine::NextFrame();
        Run(Blink(Page6frame2_RocketLight));
        // The growth and the blink accompany the rocket's flight, and only the flight is awaited
        // before the transition.
        Run(Grow(Page6frame2_Planete));
        const auto rocket = Run(Move(Page6frame2_Rocket));
        co_await rocket;
        co_await engine::NextFrame();
    }
    const auto transition = Run(PageTransition(5));
    co_await transition;
}

Routine ComicAnimator::Page7Anim() {
    if (!ShowPage(6)) co_return;
    {  // frame 1
        const auto fade = Run(Fade(Page7frame1_fadein));
        co_await fade;
        co_await engine::NextFrame();
    }
    {  // frame 2
        const auto fade = Run(Fade(Page7frame2_fadein));
        co_await fade;
        co_await engine::NextFrame();
        const auto cloud = Run(Grow(Page7frame2_Cloud));
        co_await cloud;
        co_await engine::NextFrame();
        // The saved string is passed because the label itself was cleared by Capture. The dots are
        // typed once the main text is complete, at the same speed.
        const auto mainText = Run(TypeText(Page7frame2_mainText.label, Page7frame2_mainText.text, Page7frame2_Text_Speed));
        co_await mainText;
        const auto dots = Run(TypeText(Page7frame2_dotsText.label, Page7frame2_dotsText.text, Page7frame2_Text_Speed));
        co_await dots;
    }
    // The last page has no transition; it hands over to ComicEnd instead.
    const auto end = Run(ComicEnd());
    co_await end;
}
