/*
 * The collider is looked up when missing, both on enabling and on switching it off, so DeactivNpc
 * does not depend on OnEnable having run first.
 */
#include "game/expeditions/quests/QuestNpcController.h"

#include "engine/runtime/GameObject.h"

void QuestNpcController::OnEnable() {
    if (!_boxCollider2D) _boxCollider2D = GetComponent<engine::Collider2D>();
}

void QuestNpcController::DeactivNpc() {
    if (!_boxCollider2D) _boxCollider2D = GetComponent<engine::Collider2D>();
    if (_boxCollider2D) _boxCollider2D->setEnabled(false);
}

void QuestNpcController::DelateNpc() { engine::Object::Destroy(gameObject()); }
