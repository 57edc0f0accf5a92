#include "player/StickFlight.h"

#include "platform/Input.h"

void flyByStick(const tv::Component& by, float speed, float rotationSpeed) {
    float v = by.input().virtualAxis("Vertical");
    float h = by.input().virtualAxis("Horizontal");
    tv::Object& body = by.object();
    body.translateLocal({0, 0, v * speed * by.deltaTime()});
    body.rotate({0, h * rotationSpeed * by.deltaTime(), 0});
}
