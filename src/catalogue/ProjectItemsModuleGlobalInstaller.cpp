/*
 * Puts one Catalogue into the root container and lends out its members from there.
 */
#include "catalogue/ProjectItemsModuleGlobalInstaller.h"

#include "catalogue/CatalogueLoader.h"
#include "platform/device/Folders.h"

namespace dishwave::catalogue {
namespace {

// Binds one factory per member pointer. The pointer it returns leads to the member but shares
// ownership of the whole Catalogue, so nothing is copied and the Catalogue outlives its borrowers.
// Each member needs a type of its own, the only key it is bound by.
template <class... Member>
void BindMembers(Container& container, Member Catalogue::*... members) {
    (container.BindFactory<Member>([&container, members] {
        const auto catalogue = container.ResolveShared<Catalogue>();
        return std::shared_ptr<Member>(catalogue, &(*catalogue.*members));
    }),
     ...);
}

} // namespace

void GameSettingsInstaller::InstallBindings(Container& container) {
    BindMembers(container, &Catalogue::gameSettings, &Catalogue::boosters, &Catalogue::items, &Catalogue::ingredients,
                &Catalogue::recipes, &Catalogue::jackpots, &Catalogue::probabilities, &Catalogue::speedScales,
                &Catalogue::giftScales, &Catalogue::prolongations, &Catalogue::visitors, &Catalogue::upgradableItems,
                &Catalogue::worlds, &Catalogue::worldsSequences);
}

void ProjectItemsModuleGlobalInstaller::Install(Container& root, Container& /*module*/) const {
    // Runs when the Catalogue is built, not here, so Folders must be resolvable by then.
    const auto load = [&root] { return std::make_shared<Catalogue>(LoadCatalogue(root.Resolve<Folders>().assets)); };
    root.BindFactory<Catalogue>(load).NonLazy();
    GameSettingsInstaller::InstallBindings(root);
}

} // namespace dishwave::catalogue
