/*
 * Looks up the room's trigger collider when enabled or on first need, can switch it off to stop
 * further contact, and can destroy the room's object.
 */
#include "game/expeditions/choice/ChoiceRoomController.h"

#include "engine/runtime/GameObject.h"

void ChoiceRoomController::OnEnable() {
    if (!_boxCollider2D) _boxCollider2D = GetComponent<engine::Collider2D>();
}

void ChoiceRoomController::DeactivateChoiceCollider() {
    if (!_boxCollider2D) _boxCollider2D = GetComponent<engine::Collider2D>();
    if (_boxCollider2D) _boxCollider2D->setEnabled(false);
}

void ChoiceRoomController::DelateChoiceRoom() { engine::Object::Destroy(gameObject()); }
