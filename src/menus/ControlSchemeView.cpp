/*
 * Shows one of two marks according to the stored control choice, read afresh every frame; one flag
 * drives both, so they are never switched on together.
 */
#include "menus/ControlSchemeView.h"

#include "platform/content/Schema.h"
#include "platform/store/Store.h"
#include "state/Keys.h"

void ControlSchemeView::describe(tv::Schema<ControlSchemeView>& s) {
    s.field("steering", &ControlSchemeView::steering).field("arrows", &ControlSchemeView::arrows);
}

void ControlSchemeView::update() {
    bool wheel = !store().has(keys::Controll) || store().getInt(keys::Controll) == 1;
    steering->setActive(wheel);
    arrows->setActive(!wheel);
}
