/*
 * Finds the object's 2D collider when enabled, switches it off on request, and on a separate call
 * destroys the whole game object.
 */
#include "game/expeditions/buffs/BuffNpcController.h"

#include "engine/runtime/GameObject.h"

void BuffNpcController::OnEnable() {
    if (!_boxCollider2D) _boxCollider2D = GetComponent<engine::Collider2D>();
}

void BuffNpcController::DeactivNpc() {
    if (!_boxCollider2D) _boxCollider2D = GetComponent<engine::Collider2D>();
    if (_boxCollider2D) _boxCollider2D->setEnabled(false);
}

void BuffNpcController::DelateNpc() { engine::Object::Destroy(gameObject()); }
