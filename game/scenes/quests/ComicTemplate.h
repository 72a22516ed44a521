#pragma once
// The intro comic's object template: the backdrop, the seven pages with their pictures (drawn by
// assets/sprites/comic/tools/make_comic_art.py, placed by its layout.json), the markers of every
// start pose, the overlay and the skip button, all wired into a ComicAnimator. Registered as the
// comic's addressable asset.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Without a parent the comic is its own screen canvas above every other.
engine::GameObject* BuildComic(engine::Transform* parent);
void RegisterComicTemplate();

}  // namespace game
