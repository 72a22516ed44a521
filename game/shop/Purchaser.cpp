#include "game/shop/Purchaser.h"

#include "game/frame/GameManager.h"

void Purchaser::InitPurchaserManager(const IAPSettings* settings) {
    iapSettings = settings;
    GameManager::instance().RegisterOnMainSceneRun([this] {
        if (readyRoutine_) StopCoroutine(readyRoutine_);
        readyRoutine_ = StartCoroutine(SetReadyNextFrame());
    });
}

engine::Routine Purchaser::SetReadyNextFrame() {
    co_await engine::NextFrame();
    isReady = true;
}
