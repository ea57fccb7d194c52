#pragma once
#include <string>
#include <vector>

#include "common/pref_keys.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

// What the three item panels of the selection screen (pucks, avatars,
// tables) share: a row of item buttons whose unlock flags live in the store,
// choosing an unlocked item, buying the locked one last clicked, unlocking a
// random locked one for less, and the offer of coins for a video. Each panel
// says which keys and which child of a button is its lock overlay; the random
// unlock draws from the items the panel shows on its page in view.
class ItemPanel : public gs::Behaviour {
public:
    gs::Ref<gs::Image> currentSelected;
    int randomUnlockPrice = 0;
    int GeneralBuyingPrice = 0;
    gs::Ref<gs::GameObject> notEnoughCoinsPanel, itemLockedPanel, extraCoinsPanel, RandomUnlockPanel;
    int lastIndex = 0;  // run-time: the locked item last clicked

    void start() override;
    void onClickBallBtn(int index);
    void onclickYes();
    void randomUnlock();
    void RandonUnlockYes();
    void onClickExtraCoisYes();

    bool isUnlocked(int index) const;
    // The panel's items still to unlock.
    int lockedCount() const;

protected:
    struct Kind {
        const char* item;        // "puck", for messages
        const char* listField;   // the field of the buttons, for warnings
        const char* flagSuffix;  // "puckUnlocked"
        const char* choiceKey;   // "puckNum"
        int lockChild;           // the child of a button that is its lock overlay
        bool feedsTwoPlayerChoice;
    };
    virtual const Kind& kind() const = 0;
    virtual const std::vector<gs::Ref<gs::Button>>& items() const = 0;
    // The items on the page in view, which the random unlock draws from.
    // Unless a panel says otherwise, it shows all its items on one page.
    virtual std::vector<int> itemsInView() const;

    // The fields after each panel's own list, in data order.
    template <class T> static void describeShared(T& t) {
        t.field("currentSelected", &ItemPanel::currentSelected);
        t.field("randomUnlockPrice", &ItemPanel::randomUnlockPrice);
        t.field("GeneralBuyingPrice", &ItemPanel::GeneralBuyingPrice);
        t.field("notEnoughCoinsPanel", &ItemPanel::notEnoughCoinsPanel);
        t.field("itemLockedPanel", &ItemPanel::itemLockedPanel);
        t.field("extraCoinsPanel", &ItemPanel::extraCoinsPanel);
        t.field("RandomUnlockPanel", &ItemPanel::RandomUnlockPanel);
        t.state("lastIndex", &ItemPanel::lastIndex);
        t.operation("onClickBallBtn", &ItemPanel::onClickBallBtn);
        t.operation("onclickYes", &ItemPanel::onclickYes);
        t.operation("randomUnlock", &ItemPanel::randomUnlock);
        t.operation("RandonUnlockYes", &ItemPanel::RandonUnlockYes);
        t.operation("onClickExtraCoisYes", &ItemPanel::onClickExtraCoisYes);
    }

private:
    void showPrices();
    std::string flagKey(int index) const;
    gs::Button* button(int index) const;
    void showUnlocked(int index);
    void unlock(int index, int price);
    void choose(int index);
};
