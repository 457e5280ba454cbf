#include "app/Feature.h"
#include "view/exam/SecretaryKaoZhengPanel.h"

namespace {

const Feature exam{
    "exam", {.screens = [](const ScreenRows& add) {
        add.panel<SecretaryKaoZhengPanel, WebSecretaryKaoZhengPanel>(PanelType::PANEL_SECRETARY_KAOZHEGN);
    }}};

}  // namespace
