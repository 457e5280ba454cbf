#pragma once

#include <map>

#include "platform/device/Backends.h"

/// A keychain that lasts as long as the test.
struct MemoryKeychain final : Backend::Secrets {
    /// Makes it the device's, and gives it.
    static MemoryKeychain& install() {
        static MemoryKeychain keychain;
        Backend::secrets.replace(&keychain);
        return keychain;
    }

    void read(const std::string& key, Read answer) override {
        answer(secrets.contains(key) ? std::optional(secrets.at(key)) : std::nullopt, "");
    }
    void write(const std::string& key, const std::string& secret, Done done) override {
        secrets[key] = secret;
        done("");
    }
    void erase(const std::string& key, Done done) override {
        secrets.erase(key);
        done("");
    }

    std::map<std::string, std::string> secrets;
};
