/*
 * Shared base of the training tests: it enters the game, fills the secretary model directly and
 * wraps the waiting and the gallery shots. Call employ() before opening a screen that should show
 * its secretaries.
 */
#pragma once

#include "model/ModelWriter.h"
#include "model/SecretaryModelLocator.h"
#include "support/game/Player.h"
#include "view/common/frame/PanelManager.h"
#include "view/contracts/SecretaryScreens.h"

/// A player in the game world, with secretaries that the test chooses.
struct Staff {
    explicit Staff(const std::string& platform, Language language = Language::English)
        : player(enterGame(platform, language)) {}

    static SecretaryModelLocator& model() { return *SecretaryModelLocator::edit(ModelWriter()); }
    // The reference leads into the model's present list; employ() replaces that list, so fetch it
    // again afterwards.
    static SecretaryData& secretary(int position) { return *model().getSecretaryData(position); }

    /// In place of the stand-in's. Their ids count from 1.
    void employ(std::size_t count) {
        const std::pair<const char*, const char*> names[] = {
            {"Anna", "安娜"}, {"Beatrice", "林晓雯"}, {"Clara", "苏珊"}};
        std::vector<Ref<SecretaryData>> all;
        // There are three names, so count must be 0 to 3. Zero leaves the player with no
        // secretary.
        for (const auto& [english, chinese] : std::span(names).first(count)) {
            const auto one = all.emplace_back(make<SecretaryData>());
            // The entry is already in the list here, so the first gets id 1.
            one->id = Long(all.size());
            one->name = player.server().text(english, chinese);
            one->secretaryPhotoId = 100 + int(all.size());
            one->level = 12, one->nature = 3, one->isHired = 1, one->exp = 300, one->expMax = 1200;
            one->negotiation = 110, one->refute = 120, one->confidence = 1130;
            one->negotiationAdded = one->refuteAdded = one->confidenceAdded = 20;
        }
        model().setSecretaryList(all);
    }
    /// Lets the answer to a request arrive.
    void settle() {
        player.wait(1s);
        // Reading the sent frames empties them, so later checks see only newer requests.
        player.sent();
    }
    void shoot(const std::string& screen) {
        settle();
        galleryShot(player.shotName(screen));
        // A shot also fails its test if any text on the screen is cut off.
        EXPECT_THAT(player.clippedTexts(), testing::IsEmpty()) << screen;
    }

    Player player;
};
