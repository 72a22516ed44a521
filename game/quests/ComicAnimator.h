#pragma once
// Plays the intro comic: seven full-screen pages built up frame by frame from pictures that fade
// in, slide, turn, grow and blink, with a typewriter text on the last page, over the comic's own
// music. The player may skip it. It sits on the root of the comic's object template, whose
// builder fills every field below as a designer would; ComicAnimator.cpp holds the control and the
// tween primitives, ComicAnimatorPages.cpp the page-by-page script.
//
// Every routine of the comic is hosted here, so stopping this component's routines, or hiding its
// object, stops all of them.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/HelpFunc.h"
#include "game/frame/data/AudioData.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The six kinds of page element, each with its companion fields. Pictures are graphics, so the
// comic's captions fade with the drawings around them.
struct ComicImageList {
    std::vector<engine::Ref<engine::Graphic>> images;
    float Speed = 0;
    EaseFunctions Function = EaseFunctions::Normal;
};
struct ComicImage {
    engine::Ref<engine::Graphic> image;
    float Speed = 0;
    EaseFunctions Function = EaseFunctions::Normal;
};
struct ComicMover {
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> startPos;  // the marker whose position is the start
    engine::Vector3 endPos;                   // recorded in preparation: the authored pose
    float Speed = 0;
    EaseFunctions Function = EaseFunctions::Normal;
};
struct ComicRotator {
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> start;  // markers whose rotations are the two ends
    engine::Ref<engine::Transform> end;
    float Speed = 0;
    EaseFunctions Function = EaseFunctions::Normal;
};
struct ComicScaler {
    engine::Ref<engine::Transform> target;
    engine::Vector3 startScale;
    engine::Vector3 endScale;
    float Speed = 0;
    EaseFunctions Function = EaseFunctions::Normal;
};
struct ComicText {
    engine::Ref<engine::Text> label;
    std::string text;  // captured from the label in preparation
};

class ComicAnimator : public engine::Component {
public:
    static constexpr int PageCount = 7;

    engine::Ref<engine::GameObject> skipButton;
    engine::Ref<engine::Image> mainBackground;
    const AudioData* comicMusic = nullptr;
    bool isSkipClick = false;
    engine::Ref<engine::Image> background;
    float background_Speed = 1;
    EaseFunctions background_Function = EaseFunctions::Normal;
    engine::Ref<engine::GameObject> pages[PageCount];  // page1 … page7

    // Page 1.
    ComicImageList Page1frame1_fadein{{}, 1};
    ComicMover Page1frame1_moveHands{{}, {}, {}, 1};
    ComicMover Page1frame2_move{{}, {}, {}, 1};
    ComicImageList Page1frame3_fadein{{}, 1};
    ComicImageList Page1frame3_lightsAnim{{}, 1};
    ComicMover Page1frame4_move;
    ComicImage Page1frame5_fadein1;
    ComicImageList Page1frame5_fadein2;
    ComicImageList Page1frame5_fadein3;
    ComicRotator Page1frame5Light1;
    ComicRotator Page1frame5Light2;
    ComicRotator Page1frame5MrBunkard;
    // Page 2.
    ComicImageList Page2frame1_fadein;
    ComicImage Page2frame1_Light;
    ComicImageList Page2frame2_fadein;
    ComicImage Page2frame2_Light;
    ComicMover Page2frame3_move{{}, {}, {}, 1};
    ComicImageList Page2frame4_Fadein;
    ComicMover Page2frame4_Rocket{{}, {}, {}, 1};

    engine::Color blindColor{1, 1, 1, 0};
    engine::Color visibleColor{1, 1, 1, 1};
    engine::Color blindBackgroundColor;
    engine::Color visibleBackgroundColor;

    // Page 3.
    ComicImageList Page3frame1_fadein;
    ComicImage Page3frame1_lightsAnim{{}, 1};
    ComicRotator Page3frame1Guy;
    ComicImageList Page3frame2_fadein;
    ComicImage Page3frame2_lightsAnim{{}, 1};
    ComicImageList Page3frame3_fadein;
    ComicMover Page3frame3_agent;
    ComicImageList Page3frame4_fadein;
    ComicMover Page3frame4_hand;
    ComicImageList Page3frame5_fadein;
    ComicRotator Page3frame5_guy;
    ComicImage Page3frame5_lightsAnim{{}, 1};
    ComicImageList Page3frame6_fadein;
    ComicImage Page3frame6_lightsAnim{{}, 1};
    ComicImageList Page3frame7_fadein;
    ComicMover Page3frame7_agent;
    ComicImageList Page3frame8_fadein;
    ComicMover Page3frame8_hand;
    // Page 4.
    ComicImageList Page4frame1_fadein;
    ComicScaler Page4frame1_explosion;
    ComicImageList Page4frame2_fadein;
    ComicScaler Page4frame2_explosion;
    ComicImageList Page4frame3_fadein;
    ComicScaler Page4frame3_explosion;
    ComicMover Page3frame8_rocket;  // the rocket of page 4, frame 3
    // Page 5.
    ComicImageList Page5frame1_fadein;
    ComicMover Page5frame1_MrBunkard;
    ComicImageList Page5frame2_fadein;
    ComicImage Page5frame2_Light;
    ComicImageList Page5frame3_fadein;
    ComicImage Page5frame3_question;
    ComicMover Page5frame3_MrBunkard;
    ComicMover Page5frame4_Move;
    ComicImage Page5frame4_Light;
    ComicImageList Page5frame5_fadein;
    ComicMover Page5frame5_Rocket;
    ComicMover Page5frame5_SmokeMove;    // local positions
    ComicScaler Page5frame5_SmokeScale;  // only its start scale is used
    ComicScaler Page5frame5_Question;
    // Page 6.
    ComicImageList Page6frame1_fadein;
    ComicMover Page6frame1_hand;
    ComicImageList Page6frame2_fadein;
    ComicMover Page6frame2_Rocket;
    ComicImage Page6frame2_RocketLight;
    ComicScaler Page6frame2_Planete;
    // Page 7.
    ComicImageList Page7frame1_fadein;
    ComicImageList Page7frame2_fadein;
    ComicScaler Page7frame2_Cloud;
    ComicText Page7frame2_mainText;
    ComicText Page7frame2_dotsText;
    float Page7frame2_Text_Speed = 0;  // units per second

    // Preparation: every element in its start pose, the overlay clear, the comic hidden.
    void Awake() override;

    void StartComic();
    void InitSkipButton();
    void OnSkipButtonClick();
    void TurnOnMusic();
    void TurnOnSound();
    void TurnOffMusic();
    void TurnOffSound();

    // --- tween primitives (each steps once at its start, then once per frame) -----------------
    engine::Routine FadeinBackground();
    engine::Routine FadeIn(std::vector<engine::Ref<engine::Graphic>> images, engine::Color startColor,
                           engine::Color endColor, float speed, EaseFunctions function);
    engine::Routine FadeIn(engine::Ref<engine::Graphic> image, engine::Color startColor, engine::Color endColor,
                           float speed, EaseFunctions function);
    engine::Routine BlinkColor(std::vector<engine::Ref<engine::Graphic>> images, engine::Color startColor,
                               engine::Color endColor, float speed, EaseFunctions function);
    engine::Routine BlinkColor(engine::Ref<engine::Graphic> image, engine::Color startColor, engine::Color endColor,
                               float speed, EaseFunctions function);
    engine::Routine MoveTransform(engine::Ref<engine::Transform> moved, engine::Vector3 startPos, engine::Vector3 endPos,
                                  float speed, EaseFunctions function);
    engine::Routine MoveTransformLocalPos(engine::Ref<engine::Transform> moved, engine::Vector3 startPos,
                                          engine::Vector3 endPos, float speed, EaseFunctions function);
    engine::Routine RotateTransform(engine::Ref<engine::Transform> target, engine::Ref<engine::Transform> startTransform,
                                    engine::Ref<engine::Transform> endTransform, float speed, EaseFunctions function,
                                    bool loop);
    engine::Routine RotateTransformTo(engine::Ref<engine::Transform> target, engine::Ref<engine::Transform> startTransform,
                                      engine::Ref<engine::Transform> endTransform, float speed, EaseFunctions function,
                                      bool loop);
    engine::Routine ScaleTransformTo(engine::Ref<engine::Transform> target, engine::Vector3 startScale,
                                     engine::Vector3 endScale, float speed, EaseFunctions function, bool loop);
    // Shows the label's full text one UTF-16 unit at a time, `rate` units per second.
    engine::Routine TypeText(engine::Ref<engine::Text> label, std::string fullText, float rate);

    // The page sequence and the skip sequence.
    engine::Routine ComicAnim();
    engine::Routine SkipAnim();

private:
    // Preparation of the page elements, in page order.
    void PrepareElements();
    // Hides the page, shows the next one, clears the overlay (pages 1 to 6).
    engine::Routine PageTransition(int page);
    // After page 7: the end event, the closing fade, the comic hidden, music and sound back.
    engine::Routine ComicEnd();
    // Shows a page; false, with a report, when the comic's data lacks it.
    bool ShowPage(int index);
    // Ends at once after reporting what the comic's data lacks.
    engine::Routine Missing(std::string what);
    // Starts a routine on this component; the script keeps the handle in a local to wait for it.
    engine::RoutineHandle Run(engine::Routine routine);

    engine::Routine Page1Anim();
    engine::Routine Page2Anim();
    engine::Routine Page3Anim();
    engine::Routine Page4Anim();
    engine::Routine Page5Anim();
    engine::Routine Page6Anim();
    engine::Routine Page7Anim();
    // Page 1's element routines read their own fields, the start marker anew at every step.
    engine::Routine PageOneMove(const ComicMover& mover);
    engine::Routine Fade(const ComicImageList& list);
    engine::Routine Fade(const ComicImage& image);
    engine::Routine Blink(const ComicImage& image);
    engine::Routine Move(const ComicMover& mover);
    engine::Routine Turn(const ComicRotator& rotator);
    engine::Routine Swing(const ComicRotator& rotator);
    engine::Routine Grow(const ComicScaler& scaler);
};
