/*
 * Declares the rows of the secretary lists: a base with the picture, texts, touch feedback and
 * selection frame, and two subclasses for the phone's and the tablet's look. A row is built, then
 * filled through setData(), and is finished after dispose().
 */
#pragma once

#include "platform/Timer.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class GameImage;
class TextField;
struct SecretaryData;

/// One row of the player's own secretaries, or of the candidates.
class SecretaryBarBase : public Sprite, public IComponentTouch {
public:
    ~SecretaryBarBase() override;

    void setData(int position, const SecretaryData* secretary);
    // Null before the first setData() and after dispose().
    const SecretaryData* secretaryData() const { return secretary_; }
    bool selected() const;
    void setSelected(bool selected);
    void dispose();

    void touchOnItem(Event& event) override;
    void touchOutItem(Event& event) override;
    void tapItem(Event& event) override;

    int index = 0;  // in its list

    struct Look;

protected:
    // Rejects a temporary Look at compile time, because look_ keeps a reference that would dangle.
    SecretaryBarBase(Look&&, bool own) = delete;
    SecretaryBarBase(const Look& look, bool own);
    void build() override;
    virtual void showName() = 0;
    /// A tap on one of the player's own.
    virtual void open() = 0;

    Ref<TextField> name_;

private:
    // True makes a tap call open() and keeps the N/A mark hidden; false makes the tap dispatch the
    // row as a candidate.
    const bool own_;
    Ref<const SecretaryData> secretary_;
    Ref<Node> background_;
    Ref<GameImage> head_;
    Ref<TextField> skill_, description_, unavailable_;
    Ref<Shape> frame_;
    Timer press_;
    const Look& look_;
};

class SecretaryInfoBar final : public SecretaryBarBase {
public:
    explicit SecretaryInfoBar(bool own = true);

    void showSecretaryInfoFace();

    Callback<void(const SecretaryData*)> selectFn;  // hears whom a tap opens

private:
    void build() override;
    void showName() override;
    void open() override;

    Ref<TextField> level_;
};

class WebSecretaryInfoBar final : public SecretaryBarBase {
public:
    explicit WebSecretaryInfoBar(bool own = true);

private:
    void showName() override;
    void open() override;
};
