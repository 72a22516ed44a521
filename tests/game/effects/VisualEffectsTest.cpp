// The small visual effects: the light beam's two meshes, the specular driver's hand-over of values
// between materials, the painted gleam, and the stars burst's render texture and clean-up.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/assets/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/WorldPass.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/effects/MeshTest.h"
#include "game/effects/ParticleEffect_StarsExplosion.h"
#include "game/effects/ShaderSpecularEditor.h"
#include "game/effects/VolumetricLightEffect.h"
#include "game/scenes/effects/StarsExplosionTemplate.h"
#include "game/scenes/UiParts.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Checks the small visual effects down to vertices, material values and pixels. A beam comes from
// MakeBeam, is adjusted through its fields and rebuilt by RefreshLight; the specular driver acts
// on each Step and passes values to or from its material; the gleam is painted into an off-screen
// image and read back; the stars burst is made from its template and stepped until it is gone. The
// expected numbers are worked out from the geometry, so a change to a formula means working them
// out again.
class VisualEffectsTest : public testing_support::EngineTest {
protected:
    VolumetricLightEffect* MakeBeam(VolumetricLightMeshType type) {
        GameObject* beam = GameObject::Create("Beam");
        beam->AddComponent<engine::MeshFilter>();
        auto* renderer = beam->AddComponent<engine::MeshRenderer>();
        renderer->sharedMaterial = std::make_shared<engine::MeshMaterial>();
        auto* light = beam->AddComponent<VolumetricLightEffect>();
        // The kind is chosen before Reset, and the filter, renderer and material are already
        // attached, so Reset runs on a complete object.
        light->type = type;
        light->Reset();
        return light;
    }
};

// Compares each axis within 1e-4, because the tangent and the square root leave small rounding
// errors.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(VisualEffectsTest, TheFrustumWidensByTheLightAngleAndLeansByItsOffsets) {
    VolumetricLightEffect* light = MakeBeam(VolumetricLightMeshType::Frustrum);
    light->rayWidth = 2;
    light->rayDepth = 1;
    light->rayLength = 3;
    light->lightAngle = 45;  // s = 3, so the far section grows by f = 6
    light->widthOffset = 0.25f;
    light->depthOffset = 0.5f;
    light->RefreshLight();
    const engine::Mesh& mesh = *light->mesh;
    EXPECT_EQ(mesh.name, "Frustrum Mesh");
    ASSERT_EQ(mesh.vertices.size(), 8u);
    // The near section is centred on the origin: a width of 2 gives x from -1 to 1, and a depth of
    // 1 gives z from -0.5 to 0.5.
    ExpectNear(mesh.vertices[0], {-1, 0, 0.5f});
    ExpectNear(mesh.vertices[2], {1, 0, -0.5f});
    // The width offset shares out the growth of 6: the left side takes 0.75 of it and ends at
    // -5.5, the right takes 0.25 and ends at 2.5, which makes 2 + 6 = 8 across. The depth offset
    // of 0.5 splits evenly, 3 to each side.
    ExpectNear(mesh.vertices[4], {-1 - 6 * 0.75f, -3, 0.5f + 3});
    ExpectNear(mesh.vertices[6], {1 + 6 * 0.25f, -3, -0.5f - 3});
    // Vertices 0 to 3 are the near corners and 4 to 7 the far ones. Four sides of two triangles
    // each make 24 indices; the two ends stay open.
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7}));
    EXPECT_EQ(mesh.uv[5], (engine::Vector2{1, 0}));
    ASSERT_EQ(mesh.normals.size(), 8u);
    EXPECT_NEAR(mesh.normals[0].magnitude(), 1.0f, 1e-4f);
    // The filter must hold the very mesh that was built, or the renderer would go on showing an
    // older one.
    EXPECT_EQ(light->meshFilter->sharedMesh, light->mesh);
}

TEST_F(VisualEffectsTest, TheConeHasARingAtEachEndShiftedByItsOffsets) {
    VolumetricLightEffect* light = MakeBeam(VolumetricLightMeshType::Cone);
    light->resolution = 4;
    light->radius = 1;
    light->rayLength = 2;
    light->lightAngle = 45;  // s = 2
    light->widthOffset = 1.5f;  // limited to 1: the far ring moves s along x
    light->depthOffset = 0.5f;
    light->color = {0.2f, 0.4f, 0.6f, 0.3f};
    light->RefreshLight();
    const engine::Mesh& mesh = *light->mesh;
    EXPECT_EQ(mesh.name, "Cone Mesh");
    ASSERT_EQ(mesh.vertices.size(), 8u);
    // With four points to a ring, vertex 1 lies a quarter turn round, at radius 1 along z.
    ExpectNear(mesh.vertices[1], {0, 0, 1});
    // The far radius is 1 + 2 = 3. The width offset, limited to 1, moves the ring by 2, so x runs
    // from -1 to 5; the depth offset of 0.5 is the middle and leaves z where it was.
    ExpectNear(mesh.vertices[4], {3 + 2, -2, 0});
    ExpectNear(mesh.vertices[6], {-3 + 2, -2, 0});
    // Four segments of two triangles with three indices each: 4 * 2 * 3 = 24.
    EXPECT_EQ(mesh.triangles.size(), 24u);
    // The last segment has to wrap round, joining point 3 to 0 and 7 to 4; otherwise the cone
    // would have a gap.
    EXPECT_EQ((std::vector<int>(mesh.triangles.end() - 6, mesh.triangles.end())), (std::vector<int>{3, 0, 4, 3, 4, 7}));
    EXPECT_EQ(light->meshRenderer->sharedMaterial->color, light->color);
}

TEST_F(VisualEffectsTest, AnUnknownKindKeepsTheBeamItHad) {
    VolumetricLightEffect* light = MakeBeam(VolumetricLightMeshType::Cone);
    const auto before = light->mesh;
    // A value that is neither of the two kinds, as a number from stored data could be.
    light->type = static_cast<VolumetricLightMeshType>(5);
    light->RefreshLight();
    // The same pointer, so no new or empty mesh was put in place of the old one.
    EXPECT_EQ(light->mesh, before);
    EXPECT_EQ(light->meshFilter->sharedMesh, before);
}

TEST_F(VisualEffectsTest, TheSpecularDriverDrivesItsFirstMaterialAndReadsBackTheNext) {
    auto* driver = GameObject::Create("Gleam")->AddComponent<ShaderSpecularEditor>();
    driver->transform()->setPosition({1, 2, 3});
    auto first = std::make_shared<engine::MeshMaterial>();
    first->SetFloat("_FakeShnIntense", 0.9f);  // overwritten: the first material takes the driver's values
    driver->material = first;
    driver->intensinity = 0.4f;
    driver->overlap = true;
    Step();
    EXPECT_EQ(first->GetFloat("_FakeShnIntense"), 0.4f);
    // Materials store floats, so the driver's true arrives as 1.
    EXPECT_EQ(first->GetFloat("_FakeShnOverlap"), 1.0f);
    // The driver's own position is handed over, with 1 as the fourth component.
    EXPECT_EQ(first->GetVector("_FSpecularPos"), (std::array<float, 4>{1, 2, 3, 1}));

    driver->material = nullptr;
    Step();
    // Losing the material clears isInit. That is what makes the next material a source to read
    // from instead of a target to overwrite.
    EXPECT_FALSE(driver->isInit);
    auto second = std::make_shared<engine::MeshMaterial>();
    second->SetFloat("_FakeShnIntense", 0.7f);
    second->SetFloat("_FakeShnRange", 2.5f);
    driver->material = second;
    Step();
    EXPECT_EQ(driver->intensinity, 0.7f);
    EXPECT_EQ(driver->range, 2.5f);
    // The second material never had an overlap value, so the true left over from the first one has
    // to be replaced by false.
    EXPECT_FALSE(driver->overlap);
    EXPECT_EQ(second->GetFloat("_FakeShnIntense"), 0.7f);
}

TEST_F(VisualEffectsTest, TheBeamIsTranslucentAndTheGleamLightsOnlyTheMeshUnlessItMayOverlap) {
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->transform()->setPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = engine::Color::black();
    camera->targetTexture = engine::RenderTexture::Create(100, 100);  // ten pixels a unit
    // A 2 x 2 square facing the camera, its material red at half alpha with a gleam at its corner.
    GameObject* square = GameObject::Create("Square");
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    // All corners share one uv, so nothing that depends on uv can vary across the square and the
    // middle pixel speaks for the whole.
    mesh->uv = {{0, 1}, {0, 1}, {0, 1}, {0, 1}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    square->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    auto* renderer = square->AddComponent<engine::MeshRenderer>();
    renderer->sharedMaterial = std::make_shared<engine::MeshMaterial>();
    renderer->sharedMaterial->color = {1, 0, 0, 0.5f};
    Step();
    // Paints straight through the renderer on a fresh black image each time, so no pixel of an
    // earlier draw can leak into the next check.
    const auto draw = [&] {
        engine::Painter painter(100, 100);
        painter.Clear(engine::Color::black());
        renderer->DrawWorld(painter, *camera);
        return painter;
    };
    {
        const engine::Painter painter = draw();
        const engine::Color centre = painter.ColorAt(50, 50);
        EXPECT_NEAR(centre.r, 0.5f, 0.02f);  // half of the red over black
        // The square covers pixels 40 to 60 in both directions, so this corner has to stay black.
        EXPECT_EQ(painter.ColorAt(5, 5).r, 0.0f);
    }
    renderer->sharedMaterial->SetVector("_FSpecularPos", {1, 1, 0, 1});
    renderer->sharedMaterial->SetFloat("_FakeShnIntense", 1);
    renderer->sharedMaterial->SetFloat("_FakeShnRange", 2);
    renderer->sharedMaterial->SetFloat("_FakeShnSmooth", 0);
    {
        const engine::Painter painter = draw();  // (1, 1) is the pixel (60, 40) from the top
        // Green is measured because the red square adds none: what shows there comes from the
        // gleam.
        EXPECT_GT(painter.ColorAt(58, 42).g, 0.9f);   // inside the square: the gleam shows
        EXPECT_EQ(painter.ColorAt(62, 38).g, 0.0f);   // outside it: clipped away
    }
    renderer->sharedMaterial->SetFloat("_FakeShnOverlap", 1);
    // The same pixel that was clipped a moment ago is now lit, two pixels beyond the corner of the
    // square.
    EXPECT_GT(draw().ColorAt(62, 38).g, 0.9f);
}

TEST_F(VisualEffectsTest, SmoothedNormalsJoinTheFacesThatMeetAtASeam) {
    // Two faces at a right angle, their shared edge split into separate vertices as a hard edge is.
    auto tent = std::make_shared<engine::Mesh>();
    // Vertices 0 and 3 share one position, as do 2 and 4; these are the seam. Vertex 6 belongs to
    // no triangle.
    tent->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {5, 5, 5}};
    tent->triangles = {0, 1, 2, 3, 4, 5};
    auto* tool = GameObject::Create("Tent")->AddComponent<MeshTest>();
    tool->meshFilter = tool->gameObject()->AddComponent<engine::MeshFilter>();
    tool->meshFilter->sharedMesh = tent;
    tool->CreateMEshWithNormals();
    const auto& copy = tool->meshFilter->sharedMesh;
    ASSERT_NE(copy, tent);
    EXPECT_EQ(copy->name, "Modified Mesh");
    EXPECT_TRUE(tent->uv2.empty());  // the source mesh is left as it was
    ASSERT_EQ(copy->uv2.size(), 7u);
    const float h = std::sqrt(0.5f);
    // The first face points along z and the second along x. On the seam their sum (1, 0, 1) is
    // normalised to (h, 0, h), with h about 0.707; vertices 1 and 5 keep the normal of their one
    // face. The unused vertex stays zero, so normalising must not divide by its zero length.
    const Vector3 expected[] = {{h, 0, h}, {0, 0, 1}, {h, 0, h}, {h, 0, h}, {h, 0, h}, {1, 0, 0}, {0, 0, 0}};
    for (size_t i = 0; i < 7; ++i) ExpectNear(copy->uv2[i], expected[i]);
    EXPECT_EQ(tool->smoothNormals, copy->uv2);
}

TEST_F(VisualEffectsTest, TheStarsBurstFilmsIntoItsOwnTextureAndRemovesItselfWhenOver) {
    game::RegisterStarsExplosionTemplate();
    GameObject* canvas = GameObject::CreateWith<engine::RectTransform>("Canvas");
    game::ui::ScreenCanvas(canvas, 0);
    GameObject* burst = engine::Templates::Instantiate("ParticleEffect_StarsExplosion", canvas->transform());
    ASSERT_NE(burst, nullptr);
    auto* effect = burst->GetComponent<ParticleEffect_StarsExplosion>();
    // Held as an engine::Ref, since a raw pointer could not be tested after the object is
    // destroyed.
    engine::Ref<GameObject> rig = effect->myCamera->gameObject();
    Step();
    ASSERT_TRUE(effect->newTexture);
    EXPECT_EQ(effect->newTexture->width, 256);
    EXPECT_EQ(effect->newTexture->height, 256);
    EXPECT_EQ(effect->newTexture->depthBits, 16);
    EXPECT_EQ(effect->myCamera->targetTexture, effect->newTexture);
    // The image on the canvas must show the same texture the camera films into, or the burst would
    // run unseen.
    EXPECT_EQ(effect->myImage->texture, effect->newTexture->texture);
    EXPECT_GT(effect->stars->particleCount(), 0);
    engine::Ref<GameObject> alive = burst;
    Step(60 * 3);
    EXPECT_FALSE(alive);
    // The camera's object has to go along with the burst; otherwise each burst would leave one
    // behind.
    EXPECT_FALSE(rig);
}

}  // namespace
