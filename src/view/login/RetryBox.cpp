#include "view/login/RetryBox.h"

#include "lang/Texts.h"
#include "shell/GameConfig.h"

void RetryBox::build() {
    const Callback<> retry{this, [this] {
                               setVisible(false);
                               retry_();
                           }};
    // Failed to connect to internet.Please check network
    addBox(tr(10347), GameConfig::isPhone() ? Wording{28, 400, true} : Wording{20, 270, true},
           {{"promptPanelOK", retry}});
}

void RetryBox::show(Callback<> retry) {
    retry_ = std::move(retry);
    setVisible(true);
}
