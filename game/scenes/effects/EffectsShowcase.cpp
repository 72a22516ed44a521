/*
 * Sets up a scene in which world meshes and UI share the screen. The beams and the plate are drawn
 * by an orthographic camera, while the labels, crate and button sit on a screen canvas. The gleam
 * works through a material shared between the plate's renderer and the driver on a moving object.
 * Registration stores the scene's builder and the stars template, which the button's handler later
 * instantiates by key.
 */
#include "game/scenes/effects/EffectsShowcase.h"

#include <cmath>
#include <memory>

#include "engine/assets/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/effects/ShaderSpecularEditor.h"
#include "game/effects/VolumetricLightEffect.h"
#include "game/scenes/UiParts.h"
#include "game/scenes/effects/GleamSweep.h"
#include "game/scenes/effects/StarsExplosionTemplate.h"

namespace game {

namespace {

using engine::Color;
using engine::Vector3;

// Both beams get the same dimensions and differ only in place, tilt, type and colour. The mesh
// components go on before the light component that works beside them.
void Beam(const char* name, Vector3 at, float tilt, VolumetricLightMeshType type, Color color) {
    engine::GameObject* beam = engine::GameObject::Create(name);
    beam->transform()->setPosition(at);
    beam->transform()->setLocalEulerAngles({tilt, 0, 0});
    beam->AddComponent<engine::MeshFilter>();
    auto* renderer = beam->AddComponent<engine::MeshRenderer>();
    // A material for each beam, so changing one cannot alter the other.
    renderer->sharedMaterial = std::make_shared<engine::MeshMaterial>();
    renderer->setSortingOrder(10);
    auto* light = beam->AddComponent<VolumetricLightEffect>();
    light->type = type;
    light->rayWidth = 0.7f;
    light->rayDepth = 0.5f;
    light->radius = 0.3f;
    light->resolution = 24;
    light->rayLength = 6.5f;
    light->lightAngle = 14;
    light->color = color;
    // Called last so that it works with the values set above.
    light->Reset();
}

// A disc: a fan of triangles around its centre.
engine::MeshRenderer* Disc(engine::GameObject* object, float radius, Color color, int order) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Disc Mesh";
    constexpr int kSides = 40;
    // Vertex 0 is the centre, and the rim takes 1 to 40.
    mesh->vertices.push_back({0, 0, 0});
    // All vertices share one uv, so the whole disc samples a single point of a texture.
    mesh->uv.push_back({0.5f, 1});
    for (int i = 0; i < kSides; ++i) {
        const float a = engine::Mathf::PI * 2 * static_cast<float>(i) / kSides;
        mesh->vertices.push_back({std::cos(a) * radius, std::sin(a) * radius, 0});
        mesh->uv.push_back({0.5f, 1});
        // The modulo closes the fan: for i = 39 the next rim vertex is 1 + 40 % 40 = 1, which
        // gives the triangle 0, 1, 40. Naming the next vertex before the current one winds the
        // triangles clockwise as the camera sees them, and the normals are computed from that
        // order.
        mesh->triangles.insert(mesh->triangles.end(), {0, 1 + (i + 1) % kSides, 1 + i});
    }
    mesh->RecalculateNormals();
    object->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    // Each disc needs its own material, because the plate's is handed to the gleam driver and the
    // rim must not change with it.
    renderer->sharedMaterial = std::make_shared<engine::MeshMaterial>();
    renderer->sharedMaterial->color = color;
    renderer->setSortingOrder(order);
    return renderer;
}

// A round steel plate in a dark rim, with the gleam's driver on an object that sweeps over it.
void SteelPlate(Vector3 at) {
    engine::GameObject* rim = engine::GameObject::Create("PlateRim");
    rim->transform()->setPosition(at);
    Disc(rim, 1.72f, Color::FromRgba8(38, 23, 13), 4);
    engine::GameObject* plate = engine::GameObject::Create("SteelPlate", rim->transform());
    // Both discs lie in one plane, so order 5 against 4 puts the plate on top. The radii 1.72 and
    // 1.6 leave a rim 0.12 wide.
    engine::MeshRenderer* renderer = Disc(plate, 1.6f, Color::FromRgba8(96, 112, 128), 5);
    engine::GameObject* gleam = engine::GameObject::Create("Gleam");
    auto* driver = gleam->AddComponent<ShaderSpecularEditor>();
    // The same material object that the plate draws with, so what the driver sets shows on the
    // plate.
    driver->material = renderer->sharedMaterial;
    driver->intensinity = 0.55f;
    driver->range = 1.6f;
    driver->smoothness = 0.8f;
    gleam->AddComponent<GleamSweep>()->centre = at;
}

void BuildEffectsShowcase(engine::Scene&) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->setTag("MainCamera");
    cameraObject->transform()->setPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // Half the height of the view, which therefore runs from -9.6 to 9.6; the beams start at 8.2,
    // just inside the top edge.
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = Color::FromRgba8(30, 38, 48);
    engine::GameObject* backdrop = engine::GameObject::Create("Backdrop");
    backdrop->transform()->setPosition({0, 2.2f, 5});
    backdrop->transform()->setLocalScale({3.2f, 3.2f, 1});
    auto* picture = backdrop->AddComponent<engine::SpriteRenderer>();
    picture->sprite = engine::Sprites::Get("fighttest/backdrop");
    picture->setSortingOrder(-100);
    Beam("FrustumBeam", {-2.6f, 8.2f, 0}, 18, VolumetricLightMeshType::Frustrum, Color(1.0f, 0.86f, 0.55f, 0.42f));
    Beam("ConeBeam", {2.6f, 8.2f, 0}, 14, VolumetricLightMeshType::Cone, Color(0.72f, 0.86f, 1.0f, 0.36f));
    SteelPlate({0, -1.6f, 0});

    // The button needs both this event system and the canvas's raycaster to receive clicks.
    engine::EventSystem::GetOrCreate();
    engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    ui::ScreenCanvas(canvas, 0);
    canvas->AddComponent<engine::GraphicRaycaster>();
    ui::ShadowLabel(ui::Rect("Title", canvas->transform(), {0.5f, 1}, {1000, 110}, {0, -80}), "EFFECTS", ui::type::Title,
                    engine::TextAnchor::MiddleCenter, ui::colors::Amber, true);
    ui::ShadowLabel(ui::Rect("BeamsLabel", canvas->transform(), {0.5f, 1}, {1000, 60}, {0, -160}),
                    "Light beams: a frustum and a cone", ui::type::Small);
    ui::ShadowLabel(ui::Rect("GleamLabel", canvas->transform(), {0.5f, 0.5f}, {1000, 60}, {0, 120}),
                    "Fake specular gleam", ui::type::Small);
    engine::RectTransform* crate = ui::Rect("Crate", canvas->transform(), {0.5f, 0}, {260, 260}, {0, 430});
    ui::Picture(crate, "ui/icon_package");
    // The handler runs long after this function has returned, so it captures this pointer by
    // value. The canvas outlives the button, which is its child.
    engine::Transform* burstParent = canvas->transform();
    ui::RaisedButton("OpenButton", canvas->transform(), {0.5f, 0}, {520, 130}, {0, 180}, "OPEN THE CRATE",
                     ui::ButtonStyle::Action, [burstParent] {
                         engine::GameObject* burst = engine::Templates::Instantiate("ParticleEffect_StarsExplosion", burstParent);
                         // The offset counts from the canvas centre, where the template anchors
                         // its root. The cast holds because that root is made by ui::Rect.
                         if (burst) static_cast<engine::RectTransform*>(burst->transform())->setAnchoredPosition({0, -390});
                     });
}

}  // namespace

void RegisterEffectsShowcase() {
    // Puts the template in place before the scene's button can ask for it.
    RegisterStarsExplosionTemplate();
    engine::SceneManager::RegisterBuilder("EffectsShowcase", &BuildEffectsShowcase);
}

}  // namespace game
