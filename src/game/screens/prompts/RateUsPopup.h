#pragma once

#include <string>
#include <vector>

#include "engine/platform/Preferences.h"
#include "game/play/prompts/Prompt.h"

namespace Ovyn {

class Button;

/// Asks for a rating after a win, and at every few visits to the menu.
class RateUsPopup : public Prompt {
public:
    /// How many times a rate popup has started in this run.
    static inline int CurrentSessionViews = 0;

    int SessionsToAutoShow = 3;
    int WinsToAutoShow = 1;
    int MinimumStarsToSubmit = 3;  ///< Fewer do not lead to the store.
    std::string AndroidBundleId = "com.";
    std::vector<Ref<Button>> StarButtons;
    std::vector<Ref<SceneObject>> Stars;
    Ref<Button> SubmitBttn;
    Ref<Button> CancelBttn;

    static void Describe(Description<RateUsPopup>& type);

    void ShowPopup() { Open(); }

    // Stored. The two counts start again with every answer.
    static int Wins();
    static int Sessions();
    static bool DidRate();
    static void SetWins(int wins);
    /// The stored count with one win more, for a reward to save with its gold.
    static std::pair<std::string, Preferences::Value> OneWinMore();
    static void SetSessions(int sessions);
    static void SetDidRate(bool didRate);

private:
    void OnStart() override;

    bool IsDue() const;
    void SelectStars(int count);
    void Submit();
    void ResetAndHide();

    int selectedStars = 1;
};

}  // namespace Ovyn
