/*
 * Runs one simulated purchase at a time: Purchase keeps the product and its texts, Tick moves the
 * purchase along, and Finish turns its end into an outcome for Store::Complete. In Automatic mode
 * elapsed time alone ends it; in Sheet mode a click on one of the two buttons does. Draw, called
 * through the overlay, paints the buttons from the same rectangles that Tick tests against the
 * pointer. Tick and Draw both do nothing while purchasing_ is false.
 */
#include "engine/sdk/SimulatedStore.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

constexpr Color kDim{0.03f, 0.02f, 0.01f, 0.72f};
constexpr Color kSheet{0.96f, 0.94f, 0.90f, 1};
constexpr Color kSheetEdge{0.55f, 0.50f, 0.44f, 1};
constexpr Color kInk{0.12f, 0.10f, 0.08f, 1};
constexpr Color kMuted{0.40f, 0.37f, 0.33f, 1};
constexpr Color kBuy{0.10f, 0.55f, 0.50f, 1};
constexpr Color kCancel{0.82f, 0.79f, 0.74f, 1};

// A convex rounded rectangle.
void FillRounded(Painter& painter, const Rect& r, float radius, Color color) {
    // A radius above half the shorter side would make the corner centres cross and fold the
    // outline, so it is capped there.
    radius = std::min({radius, r.width / 2, r.height / 2});
    std::vector<Vector2> points;
    const Vector2 centres[4] = {{r.xMax() - radius, r.y + radius},
                                {r.xMax() - radius, r.yMax() - radius},
                                {r.x + radius, r.yMax() - radius},
                                {r.x + radius, r.y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= 6; ++step) {
            // Corner 0 is the bottom right and sweeps from -90 to 0 degrees in 15-degree steps;
            // the others carry on counter-clockwise, so the 28 points run in order around the
            // shape.
            const float angle = static_cast<float>((corner - 1) * std::numbers::pi / 2 + step * std::numbers::pi / 12);
            points.push_back({centres[corner].x + radius * std::cos(angle), centres[corner].y + radius * std::sin(angle)});
        }
    }
    painter.FillPolygon(points, color);
}

}  // namespace

SimulatedStoreProvider::SimulatedStoreProvider(StoreAnswer answer, StorePresentation presentation)
    : answer_(answer), presentation_(presentation) {}

// The provider may be destroyed at the program's end, after the modules it talks to.
SimulatedStoreProvider::~SimulatedStoreProvider() {
    sdk_detail::ReleaseUiInput(this);
    // The overlay's callback captures this, so it must not outlive the provider.
    overlay_.Remove();
}

void SimulatedStoreProvider::Purchase(const std::string& productId, const std::string& title,
                                      const std::string& priceText) {
    // Store::Purchase already turns away a second request; this covers direct callers and leaves
    // the running purchase untouched.
    if (purchasing_) {
        Store::Complete({productId, PurchaseResult::Unavailable});
        return;
    }
    purchasing_ = true;
    productId_ = productId;
    title_ = title;
    priceText_ = priceText;
    elapsed_ = 0;
    Debug::Log("Store: purchase of " + productId + " (" + priceText + ") started");
    if (presentation_ != StorePresentation::Sheet) return;
    sdk_detail::BlockUiInput(this, true);
    overlay_.Ensure(sdk_detail::PurchaseSheetOverlayOrder, [this](Painter& p) { Draw(p); });
}

void SimulatedStoreProvider::Tick(double unscaledSeconds) {
    if (!purchasing_) return;
    elapsed_ += unscaledSeconds;
    if (presentation_ == StorePresentation::Automatic) {
        // Counts as a confirmed purchase, so answer_ picks the result. With ticks of 0.2 s the sum
        // goes 0.2, 0.4, 0.6 and the third tick finishes.
        if (elapsed_ >= AutomaticSeconds) Finish(true);
        return;
    }
    overlay_.Ensure(sdk_detail::PurchaseSheetOverlayOrder, [this](Painter& p) { Draw(p); });
    if (!Input::GetMouseButtonDown(0)) return;
    const Vector3 m = Input::mousePosition();
    const Vector2 point{m.x, m.y};
    // A click outside both buttons leaves the sheet up.
    if (BuyButtonRect().Contains(point)) Finish(true);
    else if (CancelButtonRect().Contains(point)) Finish(false);
}

void SimulatedStoreProvider::Finish(bool confirmed) {
    // Cancelled stands unless the purchase was confirmed, so the Cancel button gives the same
    // result in every answer mode.
    PurchaseOutcome outcome{productId_, PurchaseResult::Cancelled};
    if (confirmed) {
        switch (answer_) {
        case StoreAnswer::Approve: outcome.result = PurchaseResult::Purchased; break;
        case StoreAnswer::Decline: outcome.result = PurchaseResult::Declined; break;
        case StoreAnswer::Cancel: outcome.result = PurchaseResult::Cancelled; break;
        }
    }
    // Indexed by the value of PurchaseResult, so the words must stay in the order of that enum.
    static constexpr const char* kWords[] = {"purchased", "declined", "cancelled", "unavailable"};
    Debug::Log("Store: " + productId_ + " " + kWords[static_cast<int>(outcome.result)]);
    // The purchase is closed before its outcome is queued. The outcome holds its own copy of the
    // id, so clearing productId_ is harmless, and a handler that hears of it later can start the
    // next purchase.
    purchasing_ = false;
    productId_.clear();
    sdk_detail::BlockUiInput(this, false);
    overlay_.Remove();
    Store::Complete(outcome);
}

Rect SimulatedStoreProvider::SheetRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // The height limit keeps the sheet narrow on wide screens: 1920x1080 gives a width of
    // min(1766.4, 604.8) = 604.8 and a height of min(432, 495.9) = 432.
    const float width = std::min(w * 0.92f, h * 0.56f);
    return Rect((w - width) / 2, h * 0.02f, width, std::min(h * 0.40f, width * 0.82f));
}

Rect SimulatedStoreProvider::BuyButtonRect() const {
    const Rect sheet = SheetRect();
    return Rect(sheet.x + sheet.width * 0.08f, sheet.y + sheet.height * 0.24f, sheet.width * 0.84f, sheet.height * 0.17f);
}

Rect SimulatedStoreProvider::CancelButtonRect() const {
    const Rect sheet = SheetRect();
    return Rect(sheet.x + sheet.width * 0.08f, sheet.y + sheet.height * 0.05f, sheet.width * 0.84f, sheet.height * 0.14f);
}

void SimulatedStoreProvider::Draw(Painter& painter) const {
    if (!purchasing_ || presentation_ != StorePresentation::Sheet) return;
    const float w = static_cast<float>(painter.width());
    const float h = static_cast<float>(painter.height());
    painter.FillRect(Rect(0, 0, w, h), kDim);

    const Rect sheet = SheetRect();
    const float round = sheet.width * 0.05f;
    FillRounded(painter, Rect(sheet.x - 3, sheet.y - 3, sheet.width + 6, sheet.height + 6), round + 3, kSheetEdge);
    FillRounded(painter, sheet, round, kSheet);
    // Shrinks the text one size at a time until it fits 84% of the sheet, which is also the width
    // of the buttons. It stops at size 10, where a very long text may still stick out.
    auto fit = [&](const std::string& text, int size, bool bold) {
        while (size > 10 && painter.MeasureText(text, size, bold) > sheet.width * 0.84f) --size;
        return size;
    };
    auto centred = [&](const std::string& text, float baseline, int size, Color color, bool bold) {
        const int fitted = fit(text, size, bold);
        const float width = painter.MeasureText(text, fitted, bold);
        painter.DrawText(text, {sheet.x + (sheet.width - width) / 2, baseline}, fitted, color, bold);
    };
    // Sizes follow the sheet within fixed limits: a height of 432 gives 28, 36 and 21, while 768
    // would give 49, 65 and 38 and is held to 40, 56 and 32.
    const int heading = std::clamp(static_cast<int>(sheet.height * 0.065f), 12, 40);
    const int big = std::clamp(static_cast<int>(sheet.height * 0.085f), 14, 56);
    const int body = std::clamp(static_cast<int>(sheet.height * 0.05f), 11, 32);

    centred("Simulated store", sheet.yMax() - heading * 1.8f, heading, kMuted, true);
    centred(title_, sheet.yMax() - heading * 1.8f - big * 1.6f, big, kInk, true);
    centred(priceText_, sheet.yMax() - heading * 1.8f - big * 3.0f, big, kBuy, true);
    centred("No real payment is made", sheet.yMax() - heading * 1.8f - big * 3.0f - body * 1.8f, body, kMuted, false);

    const Rect buy = BuyButtonRect();
    FillRounded(painter, buy, buy.height * 0.3f, kBuy);
    const std::string buyText = "Buy for " + priceText_;
    const int buySize = fit(buyText, static_cast<int>(buy.height * 0.42f), true);
    // Centres the text vertically by taking its height as 0.72 of the size: size 30 in a button
    // 73.4 high puts the baseline 25.9 above the button's bottom edge.
    painter.DrawText(buyText, {buy.x + (buy.width - painter.MeasureText(buyText, buySize, true)) / 2,
                               buy.y + (buy.height - buySize * 0.72f) / 2},
                     buySize, Color::white(), true);
    const Rect cancel = CancelButtonRect();
    FillRounded(painter, cancel, cancel.height * 0.3f, kCancel);
    const int cancelSize = static_cast<int>(cancel.height * 0.42f);
    painter.DrawText("Cancel", {cancel.x + (cancel.width - painter.MeasureText("Cancel", cancelSize, true)) / 2,
                                cancel.y + (cancel.height - cancelSize * 0.72f) / 2},
                     cancelSize, kInk, true);
}

}  // namespace engine
