// The one-screen main menu. It loads no scene: its buttons show and hide
// panels of the same screen (the level strip with its arrows, the right-hand
// pop-up holding the settings or the more-games panel, the quit pop-up),
// page the level strip and choose the control scheme.
#pragma once

#include <string>

#include "menus/LevelCards.h"
#include "platform/core/Component.h"

class NewMenuButtonActions : public tv::Component {
  public:
    static constexpr int kCardCount = kCardLevels;
    static void describe(tv::Schema<NewMenuButtonActions>& s);
    void start() override;
    void update() override;

    void MenuPlay();
    void SettingsButton();
    void MoreButton();
    void RightCloseButton();
    void MenuCloseButton();
    void Game1Link();
    void Game2Link();
    void LvlSelNextArrow();
    void LvlSelPrevArrow();
    void SteeringControls();
    void ArrowControls();

    // The level strip or a pop-up is open over the main buttons (the back
    // key closes it first, with RightCloseButton).
    bool panelOpen() const;
    // The strip is placed with `level`'s card in view: the cards before it
    // are hidden, as paging leaves them, so that nothing off the screen's
    // left edge answers a tap; "<" brings them back one by one.
    void restOn(int level);

    tv::ObjectRef RightPopup;
    tv::ObjectRef LvlSelArrows;
    tv::ObjectRef Levels;
    // The level cards inside Levels, in level order.
    tv::ObjectRef Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9, Level10,
        Level11, Level12, Level13, Level14, Level15;
    tv::ObjectRef QuitPopup;
    tv::ObjectRef SettingsCanvasObj;
    tv::ObjectRef MoreCanvasObj;
    // Store pages of two other titles (http or https addresses).
    std::string Game1Url;
    std::string Game2Url;

  private:
    void closeAll();
    void openLink(const std::string& url);
    void slideStrip(float x);
    tv::Object& card(int level) const;
    // Arrow taps made while the strip slides are kept and paged in turn:
    // the pages still to go (right positive).
    bool sliding() const { return time() < slideEnds_; }
    bool queueIfSliding(int pages);
    int queuedPages_ = 0;
    double slideEnds_ = -1;
};
