/*
 * Switches the dot's picture and records its state, even without an image.
 */
#include "game/items/InfoStoreButton.h"

void InfoStoreButton::Activ(bool value) {
    if (image) image->sprite = value ? activ : unactiv;
    isActiv = value;
}
