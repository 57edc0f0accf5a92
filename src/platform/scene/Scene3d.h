// What the renderer draws of the 3D world: models built from primitives,
// cameras and the light. Headless runs keep them as plain data.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace tv {

// A primitive shape of unit size, scaled by its object's scale:
// "box" (1 x 1 x 1), "sphere" (diameter 1), "cylinder" (diameter 1,
// height 1, along y), "capsule" (diameter 1, height 2 with its caps,
// along y), "plane" (1 x 1 in x-z, facing +y), "torus" (ring of outer
// diameter 1 in x-z, tube 0.2 thick), "bevel" (the box with its edges cut
// back by a tenth). All are centred on the origin.
// Effects (flashes, sparks, smoke) are the Flash and Particles components
// of platform/Effects.h.
//
// `material` says how the surface is drawn over its colour: "" plain paint,
// "facade" (walls with floors of windows, some lit), "water" (moving waves
// that mirror the sky), "foam" (surf that comes and goes, on a see-through
// model), "grass" and "road" (patchy), "pavement" (slabs), "metal" (paint
// with a highlight from the sun). Unknown names draw plain.
class Model : public Component {
  public:
    static void describe(Schema<Model>& s);
    std::string shape = "box";
    Vec4 color{0.8f, 0.8f, 0.8f, 1};
    bool emissive = false;  // unlit (flashes, fire, screens)
    std::string material;
};

// A camera. The main camera is the first active one tagged "MainCamera",
// else the first active camera.
class Camera : public Component {
  public:
    static void describe(Schema<Camera>& s);
    float fieldOfView = 60;  // vertical, degrees
    float aspect = 0;        // width / height; 0 = the screen's
    float nearClip = 0.3f;
    float farClip = 2000;
    Vec4 background{0.55f, 0.72f, 0.9f, 1};
    int depth = 0;
    float effectiveAspect() const;
    static Camera* main(Engine& engine);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    void unlist();
};

// The sun: a directional light along its object's forward axis.
class Light : public Component {
  public:
    static void describe(Schema<Light>& s);
    Vec4 color{1, 1, 1, 1};
    float intensity = 1;
    float ambient = 0.35f;
    Vec4 fogColor{0.72f, 0.8f, 0.9f, 1};
    float fogStart = 150;
    float fogEnd = 600;
};

}  // namespace tv
