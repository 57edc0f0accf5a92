// REPORT A PROBLEM on the pause panel: saves a report of the run (its
// recording, which replays the play exactly on the same build, and the
// log's last lines) where the player can send it from, and says where on
// the panel: a file in the game's data folder on the desktop, a download in
// the browser.
#pragma once

#include "platform/core/Component.h"

class ProblemReport : public tv::Component {
  public:
    static void describe(tv::Schema<ProblemReport>& s);

    tv::ObjectRef Saved;  // a Text: what was saved, or that it could not be
    tv::ObjectRef Where;  // a Text: the folder it went to

    void Save();

    // The two lines the panel shows for a report that went to `where`
    // (a path, a description such as "your downloads (...)", or "").
    struct Lines {
        std::string saved, where;
    };
    static Lines linesFor(const std::string& where);
};
