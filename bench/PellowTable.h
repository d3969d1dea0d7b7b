#pragma once

// The pellow window as the benchmarks drive it: no pauses, no sound, a fixed shuffle.
#include "QtBenchmarkMain.h"
#include "cardswap/ui/CardGameWindow.h"
#include "cardswap/ui/PlayForm.h"

#include <QAction>
#include <memory>

namespace bench {

struct PellowTable {
    shell::ui::InstantPacer pacer;
    shell::SeededRandom random{1};
    std::unique_ptr<cardswap::ui::CardGameWindow> window;

    // setItem: the card-set item ticked, 0 to 2.
    explicit PellowTable(int setItem)
    {
        cardswap::ui::TableServices services;
        services.pacer = &pacer;
        services.sound = [](const std::string&) {};
        services.random = &random;
        window = std::make_unique<cardswap::ui::CardGameWindow>(cardswap::Edition::Pellow, services);
        window->start();
        window->menus().mnu2Sets[static_cast<std::size_t>(setItem)]->trigger();
    }
};

} // namespace bench
