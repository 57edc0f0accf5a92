// The mock enemy behind the menu: blows up two seconds after it comes to
// life, whatever hits it.
#pragma once

#include "platform/core/Component.h"

class MenuEnemyaiBullethit : public tv::Component {
  public:
    static void describe(tv::Schema<MenuEnemyaiBullethit>& s);

    void start() override;
    void DestroyVehicle();

    tv::TemplateRef BlastVehicle;  // the explosion
    int helath = 100;

    static constexpr float kLifetime = 2.0f;
    static constexpr float kBlastLifetime = 2.0f;
    static constexpr float kRemovalDelay = 0.5f;
};
