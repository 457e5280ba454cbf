#pragma once

#include "app/GameHelper.h"
#include "components/TipsHost.h"
#include "loopback/LoopbackHttpServer.h"
#include "platform/io/Files.h"
#include "resource/EmbedResource.h"
#include "resource/UnitManager.h"
#include "resource/loading/ResourceRequest.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "support/Rig.h"

/// An empty stage with the real touch dispatch, which notes the widgets' calls and tooltips.
class WidgetBench : public testing::Test, public Object, public TipsHost {
protected:
    WidgetBench() {
        GameConfig::platform = GameType::ANDROID;
        GameHelper::getInstance()->init();
        TipsHost::current = this;
    }

    template <class T>
    Ref<T> show(Ref<T> widget, Point place = {200, 200}) {
        return stage->add(std::move(widget), place);
    }
    static Image* picture(const std::string& key) { return EmbedResource::getEmbedResource(key); }

    /// Answers the resource paths that begin with the prefix with one painted file.
    void servePainted(const std::string& prefix, const std::string& file) {
        const auto bytes = Folder(Files::package().root() + "/../resources").read(file);
        resources_.serve("/" + prefix, {std::string(bytes.value().text())});
        ResourceRequest::resourcePrefix = resources_.url();
    }
    /// Lets the painted sheet of a common effect be downloaded and played.
    void serveEffect(const std::string& name) {
        servePainted("", "commonEffect/" + name + ".png");
        GameHelper::getInstance()->figuresDue.connect(UnitManager::getInstance(), &UnitManager::update);
    }

    void note(int value) { calls_.push_back(value); }
    Callback<void(int)> noteValue() { return {this, &WidgetBench::note}; }
    /// What was noted since the last look.
    std::vector<int> calls() { return std::exchange(calls_, {}); }

    Stage* const stage = Stage::instance();
    Driver driver;
    std::vector<std::string> tips;  // a tip of the table is noted as "#id"

private:
    void showTip(const Tip& tip) override { tips.push_back(tip.markup); }
    void showTableTip(int tipsId, Point, int) override { tips.push_back("#" + std::to_string(tipsId)); }

    LoopbackHttpServer resources_;
    std::vector<int> calls_;
};
