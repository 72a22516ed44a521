// The survivor's manager: the shop's package offers. Their timers are wall-clock timers kept in
// the save, so a countdown goes on while the game is closed and survives every restart.
#include "engine/core/DateTime.h"
#include "game/frame/GameManager.h"
#include "game/frame/TimerCounterManager.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/ShopOffers.h"
#include "game/player/PlayerManager.h"
#include "game/player/Player_UI.h"
#include "game/shop/Purchaser.h"
#include "game/shop/SpecialPacks_UI.h"

namespace {

PlayerSaveData& Saved() { return UserPreferences::instance().playerData.playerSaveData; }
TimerCounterManager& Timers() { return TimerCounterManager::instance(); }
const IAPSettings* Settings() { return Purchaser::instance().iapSettings; }

engine::DateTime Later(double seconds) { return engine::DateTime::Now().AddSeconds(seconds); }

}  // namespace

// --- the recovery pack ---------------------------------------------------------------------------

void PlayerManager::TryInitRecoveryPack() {
    PlayerSaveData& saved = Saved();
    if (saved.isRecoveryPackageTaken || saved.recoveryPackageUsed || !Settings()) return;
    saved.isRecoveryPackageTaken = true;
    saved.recoveryPackageTimerId = Timers().CreateNewTimer(engine::DateTime::Now(), Later(Settings()->recoveryPackSecondsTimer));
    CheckRocoveryPack();
}

void PlayerManager::CheckRocoveryPack() {
    const PlayerSaveData& saved = Saved();
    const bool live = saved.isRecoveryPackageTaken && !saved.recoveryPackageUsed && !Timers().IsPass(saved.recoveryPackageTimerId);
    if (live) {
        recoveryPackageTimerListener->SetOneTikTimeAction(
            [this](float s, float f, const std::string& id) { OnOneTikTimerRecoveryPackage(s, f, id); });
        recoveryPackageTimerListener->SetOnPassTimeAction([this](const std::string& id) { OnPassTimerRecoveryPackage(id); });
        Timers().AddListenerToTimer(recoveryPackageTimerListener, saved.recoveryPackageTimerId);
        Timers().AddToUpdate(saved.recoveryPackageTimerId);
    }
    if (Player_UI* hud = player_UI.get()) hud->ShowRecoveryPack(live);
    // A window left open on an offer that just ended closes with it.
    if (!live && specialPacks_UI)
        if (RecoveryPackage_Panel* panel = specialPacks_UI->recoveryPackage_Panel.get(); panel && panel->IsOpen())
            panel->ClosePanel();
}

void PlayerManager::OnOneTikTimerRecoveryPackage(float seconds, float, const std::string&) {
    const IAPSettings* settings = Settings();
    if (!settings || !player_UI) return;
    player_UI->UpdateRecoveryTimer(settings->recoveryPackSecondsTimer - seconds);
}

void PlayerManager::OnPassTimerRecoveryPackage(const std::string& timerId) {
    Timers().RemoveFromUpdate(timerId);
    CheckRocoveryPack();
}

// --- the beginner packs --------------------------------------------------------------------------

void PlayerManager::TryInitBeginnerPack() {
    PlayerSaveData& saved = Saved();
    if (saved.isBeginnerPackageTaken || saved.isBeginnerPackageEnd || !Settings()) return;
    // Once per game: a series that has started runs on its own timer from then on.
    if (!saved.beginnerPackageTimerId.empty()) return;
    saved.isBeginnerPackageTaken = true;
    saved.beginnerPackageTimerId = Timers().CreateNewTimer(engine::DateTime::Now(), Later(Settings()->beginnerPackSecondsTimer));
    CheckBeginnerPack();
}

void PlayerManager::CheckBeginnerPack() {
    PlayerSaveData& saved = Saved();
    Player_UI* hud = player_UI.get();
    const IAPSettings* settings = Settings();
    if (!settings || saved.isBeginnerPackageEnd || (!saved.isBeginnerPackageTaken && saved.beginnerPackageTimerId.empty())) {
        if (hud) hud->ShowBeginnerPack(false);
        return;
    }
    // The HUD checks early in a start, before the saved timers are entered: an unknown timer then
    // is one still to come, not one that passed.
    if (saved.isBeginnerPackageTaken && !Timers().GetTimer(saved.beginnerPackageTimerId) && !GameManager::instance().isLoad) {
        if (hud) hud->ShowBeginnerPack(false);
        return;
    }
    if (!saved.isBeginnerPackageTaken || Timers().IsPass(saved.beginnerPackageTimerId)) {
        // The pack on offer ran out, or was just granted: the next pack not yet granted, afresh.
        if (!saved.IncrementBeginnerPackageRotation()) {
            saved.isBeginnerPackageEnd = true;
            saved.isBeginnerPackageTaken = false;
            if (hud) hud->ShowBeginnerPack(false);
            if (specialPacks_UI)
                if (BeginnerPackage_Panel* panel = specialPacks_UI->beginnerPackage_Panel.get()) panel->ClosePanel();
            return;
        }
        // The series keeps running on the new pack, so later checks resume it instead of moving on.
        saved.isBeginnerPackageTaken = true;
        saved.beginnerPackageTimerId = Timers().CreateTimerOrUpdate(saved.beginnerPackageTimerId, engine::DateTime::Now(),
                                                                    Later(settings->beginnerPackSecondsTimer));
    }
    beginnerPackageTimerListener->SetOneTikTimeAction(
        [this](float s, float f, const std::string& id) { OnOneTikTimerBeginnerPackage(s, f, id); });
    beginnerPackageTimerListener->SetOnPassTimeAction([this](const std::string& id) { OnPassTimerBeginnerPackage(id); });
    Timers().AddListenerToTimer(beginnerPackageTimerListener, saved.beginnerPackageTimerId);
    Timers().AddToUpdate(saved.beginnerPackageTimerId);
    if (specialPacks_UI)
        if (BeginnerPackage_Panel* panel = specialPacks_UI->beginnerPackage_Panel.get())
            panel->Init(saved.GetBeginnerPackageRotation());
    if (hud) hud->ShowBeginnerPack(true);
}

void PlayerManager::OnOneTikTimerBeginnerPackage(float seconds, float, const std::string&) {
    const IAPSettings* settings = Settings();
    if (!settings || !player_UI) return;
    player_UI->UpdateBeginnerTimer(settings->beginnerPackSecondsTimer - seconds);
}

void PlayerManager::OnPassTimerBeginnerPackage(const std::string& timerId) {
    Timers().RemoveFromUpdate(timerId);
    CheckBeginnerPack();
}
