// A level's best on its card or button: `Best` shows "BEST 1:42" once the
// level has a best time (and `completedText` when it was completed before
// bests were kept), and `Done`, the completed mark, shows for a completed
// level only. A level never completed keeps the texts the scene gave it.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Ui.h"

class LevelBestLabel : public tv::Component {
  public:
    static void describe(tv::Schema<LevelBestLabel>& s);
    void start() override;

    int level = 1;
    tv::Ref<tv::Text> Best;
    tv::ObjectRef Done;
    std::string completedText = "COMPLETED";
};
