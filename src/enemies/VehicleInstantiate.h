// Adds the Skelvane and the Dunmoor enemy to a level one second after it
// begins, each copied from its template at the place and rotation of its
// marker object ("SkelvaneEndpoint2", "DunmoorEndpoint2"). The copies are
// not kept: what they do is up to their templates.
#pragma once

#include "platform/core/Component.h"

class VehicleInstantiate : public tv::Component {
  public:
    static void describe(tv::Schema<VehicleInstantiate>& s);
    void start() override;

    void CreateSkelvaneVehicle();
    void CreateDunmoorVehicle();

    tv::TemplateRef SkelvanePrefab;
    tv::TemplateRef DunmoorPrefab;

  private:
    void createAt(const char* marker, const tv::TemplateRef& prefab);
};
