/*
 * Save() makes the report first, and the string that comes back decides both lines, in the log and
 * on the panel.
 */
#include "state/ProblemReport.h"

#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/ui/Ui.h"

void ProblemReport::describe(tv::Schema<ProblemReport>& s) {
    s.field("Saved", &ProblemReport::Saved).field("Where", &ProblemReport::Where);
    s.op("Save", &ProblemReport::Save);
}

ProblemReport::Lines ProblemReport::linesFor(const std::string& where) {
    if (where.empty())
        return {"THE REPORT COULD NOT BE SAVED", "the game's data folder cannot be written"};
    // Splits at the last slash: "data/reports/run.txt" shows "REPORT SAVED: run.txt" and "in
    // data/reports". Text with no slash goes whole into the first line.
    const auto slash = where.find_last_of('/');
    if (slash == std::string::npos) return {"REPORT SAVED TO " + where, "send it to the developer"};
    return {"REPORT SAVED: " + where.substr(slash + 1), "in " + where.substr(0, slash)};
}

void ProblemReport::Save() {
    const Lines lines = linesFor(reportProblem());
    log().write("problem report: " + lines.saved + " " + lines.where);
    Saved->get<tv::Text>()->text = lines.saved;
    Where->get<tv::Text>()->text = lines.where;
}
