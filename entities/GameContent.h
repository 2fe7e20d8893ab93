#pragma once

#include "engine/Content.h"

/** The game's content as the engine sees it: the kinds of entities/AllKinds.cpp, the rows of
    entities/Themes.cpp and the special levels of entities/SpecialLevels.cpp. */
class GameContent final : public Content
{
public:
    void registerKinds() override;
    const std::vector<LevelTheme>& themes() override;
    void makeVault (GameEngine& engine) override;
    void makeEngineRoom (GameEngine& engine) override;
    void makeFirstTutorialRoom (GameEngine& engine) override;
    void makeSecondTutorialRoom (GameEngine& engine) override;
    const std::vector<CounterEvent>& counterEvents() override;
    std::unique_ptr<Monster> makeDancePartner() override;
};
