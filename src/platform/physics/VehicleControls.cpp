/*
 * Builds a canvas with a steering wheel, two arrow buttons and two pedals from images, texts and
 * virtual buttons. A button is an element with a virtual button name and a label added. The
 * returned references let the caller show the wheel or the arrows alone, while the pedals hang
 * directly under the root and stay with either.
 */
#include "platform/physics/VehicleControls.h"

#include "platform/core/Engine.h"
#include "platform/physics/SteeringWheel.h"
#include "platform/ui/Ui.h"

namespace tv {

namespace {

Object& element(Engine& engine, Object& parent, const char* name, Vec2 at, Vec2 size, Vec4 color,
                const char* shape) {
    Object& o = engine.createObject(name, &parent);
    o.setPosition(Vec3(at, 0));
    auto* image = o.add<Image>();
    image->size = size;
    image->color = color;
    image->shape = shape;
    return o;
}

void label(Engine& engine, Object& parent, const char* text) {
    Object& o = engine.createObject("Label", &parent);
    o.setLocalPosition(Vec3(0));
    auto* t = o.add<Text>();
    t->text = text;
    t->size = Vec2(140, 50);
    t->fontSize = 30;
}

Object& button(Engine& engine, Object& parent, const char* name, const char* virtualButton, Vec2 at,
               Vec2 size, const char* text) {
    Object& o = element(engine, parent, name, at, size, Vec4(0.15f, 0.15f, 0.18f, 0.6f), "round");
    o.add<VirtualButton>()->buttonName = virtualButton;
    label(engine, o, text);
    return o;
}

}  // namespace

VehicleControls buildVehicleControls(Engine& engine) {
    Object& root = engine.createObject("RoadVehicleControls");
    root.add<Canvas>()->sortOrder = 10;

    Object& wheel = element(engine, root, "Wheel", Vec2(190, 190), Vec2(260, 260),
                            Vec4(0.1f, 0.1f, 0.12f, 0.6f), "circle");
    wheel.add<SteeringWheel>();
    // As a child of the wheel the bar turns with it, which makes the turn visible on an otherwise
    // plain circle.
    label(engine, wheel, "|");

    // A common parent lets both arrows be shown or hidden through one reference.
    Object& arrows = engine.createObject("Arrows", &root);
    button(engine, arrows, "Left", "SteerLeft", Vec2(120, 130), Vec2(160, 160), "<");
    button(engine, arrows, "Right", "SteerRight", Vec2(320, 130), Vec2(160, 160), ">");

    button(engine, root, "Brake", "Brake", Vec2(1010, 120), Vec2(130, 170), "BRAKE");
    button(engine, root, "Accelerator", "Accelerate", Vec2(1170, 150), Vec2(130, 230), "GAS");
    return {root.ref(), wheel.ref(), arrows.ref()};
}

}  // namespace tv
