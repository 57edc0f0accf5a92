// Every component of this folder, by class name.
#include "GameComponents.h"
#include "menus/ButtonActions.h"
#include "menus/CheckLevelLocks.h"
#include "menus/ControlSchemeView.h"
#include "menus/LevelSeleanim.h"
#include "menus/Levelbtns.h"
#include "menus/LockedLevelHint.h"
#include "menus/MenuAnims.h"
#include "menus/MenuMusic.h"
#include "menus/NewMenuButtonActions.h"
#include "menus/NumbersBgAnim.h"
#include "menus/OptionsAnim.h"
#include "menus/PagingArrows.h"
#include "menus/Pingpong.h"
#include "menus/SoundOnOffCanvas.h"
#include "menus/SoundSwitchView.h"
#include "menus/levellocksnew.h"
#include "platform/content/Schema.h"

// The names are plain strings that the compiler can't check against the types, so a renamed class
// needs its string changed by hand. A new component needs an include above as well as a line here.
void registerMenusComponents(tv::Registry& registry) {
    registry.add<NewMenuButtonActions>("NewMenuButtonActions");
    registry.add<ButtonActions>("ButtonActions");
    // PlayLevel returns silently for a locked level; the message to the player comes from
    // LockedLevelHint, below.
    registry.add<Levelbtns>("Levelbtns");
    registry.add<levellocksnew>("levellocksnew");
    registry.add<CheckLevelLocks>("CheckLevelLocks");
    // This one keeps its switch under keys::Sound while MenuAnims sets up keys::SoundValue;
    // SoundSwitchView, below, brings the first into line with the second.
    registry.add<SoundOnOffCanvas>("SoundOnOffCanvas");
    registry.add<MenuAnims>("MenuAnims");
    registry.add<OptionsAnim>("OptionsAnim");
    registry.add<LevelSeleanim>("LevelSeleanim");
    registry.add<Pingpong>("Pingpong");
    registry.add<NumbersBgAnim>("NumbersBgAnim");
    // What the screens show of the settings and the locks.
    registry.add<SoundSwitchView>("SoundSwitchView");
    registry.add<ControlSchemeView>("ControlSchemeView");
    registry.add<LockedLevelHint>("LockedLevelHint");
    registry.add<PagingArrows>("PagingArrows");
    registry.add<MenuMusic>("MenuMusic");
}
