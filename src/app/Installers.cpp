/*
 * Runs the modules' installers on the one root container, from core and navigation through profile
 * and services to gameplay, store and debug panel. Application calls it once the platform is in
 * the root, so installers can count on the frame loop, stage, frame rate, random source and
 * platform services being bound already.
 */
#include "app/Installers.h"

#include "audio/AudioModuleGlobalInstaller.h"
#include "catalogue/ProjectItemsModuleGlobalInstaller.h"
#include "debug/DebugPanelGlobalInstaller.h"
#include "framework/CoreGlobalInstaller.h"
#include "framework/HelpersGlobalInstaller.h"
#include "gameplay/GameplayModuleGlobalInstaller.h"
#include "lobby/LobbyModuleGlobalInstaller.h"
#include "navigation/NavigationModuleGlobalInstaller.h"
#include "player/UserProfileGlobalInstaller.h"
#include "services/common/GameCommonGlobalInstaller.h"
#include "services/crashes/CrashlyticsModuleGlobalInstaller.h"
#include "services/errors/ErrorsModuleGlobalInstaller.h"
#include "services/push/NotificationModuleGlobalInstaller.h"
#include "startup/consent/GDPRGlobalInstaller.h"
#include "startup/loader/SplashModuleGlobalInstaller.h"
#include "store/StoreGlobalInstaller.h"

namespace dishwave::app {

void InstallModules(Container& root) {
    // Each installer is a temporary that is gone at the end of its statement, so a binding that
    // outlives the call must not refer back to it.
    CoreGlobalInstaller().InstallBindings(root);
    navigation::NavigationModuleGlobalInstaller().InstallBindings(root);
    // Audio binds its manager in the root itself, where other modules can ask for it as
    // IAudioManager.
    audio::AudioModuleGlobalInstaller().InstallBindings(root);
    HelpersGlobalInstaller().InstallBindings(root);

    catalogue::ProjectItemsModuleGlobalInstaller().InstallBindings(root);
    player::UserProfileGlobalInstaller().InstallBindings(root);

    startup::GDPRGlobalInstaller().InstallBindings(root);
    startup::SplashModuleGlobalInstaller().InstallBindings(root);

    services::GameCommonGlobalInstaller().InstallBindings(root);
    services::NotificationModuleGlobalInstaller().InstallBindings(root);
    services::CrashlyticsModuleGlobalInstaller().InstallBindings(root);
    services::ErrorsModuleGlobalInstaller().InstallBindings(root);

    gameplay::GameplayModuleGlobalInstaller().InstallBindings(root);
    lobby::LobbyModuleGlobalInstaller().InstallBindings(root);

    store::StoreGlobalInstaller().InstallBindings(root);
    debug::DebugPanelGlobalInstaller().InstallBindings(root);
}

} // namespace dishwave::app
