// The player's data on the local backend and a real folder, without a screen. A test can kill the game at any frame
// and start it again on what is left on the disk.
#pragma once

#include "platform/backend/local/LocalTransport.h"
#include "platform/device/Network.h"
#include "platform/di/Container.h"
#include "platform/tasks/FrameLoop.h"
#include "player/interfaces/IInventory.h"
#include "player/interfaces/IUserProfile.h"
#include "support/LogWatch.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace dishwave::test {

// What the player sees and answers.
struct Screen {
    bool hasConsented = true;
    bool popupAnswer = false;
    std::vector<std::string> popups;
    std::vector<Task<>> spinners;
};

class PlayerTest : public testing::Test {
protected:
    PlayerTest();
    ~PlayerTest() override;

    // Builds the services anew, and initialises nothing.
    void Launch(const std::string& link = {});
    // Brings up the profile and the inventory, as the loader does.
    void Load();
    void Restart(const std::string& link = {});
    // Ends everything where it stands.
    void Kill();

    void Pass(Seconds duration, Seconds frame = 0.1s);

    template <class T>
    T Finish(const Task<T>& task) {
        Await([&] { return task.IsDone(); });
        return task.Result();
    }
    void Await(const std::function<bool()>& condition);

    template <class Service>
    Service& Get() {
        return root->Resolve<Service>();
    }
    player::IUserProfile& Profile() { return Get<player::IUserProfile>(); }
    player::IInventory& Inventory() { return Get<player::IInventory>(); }
    LocalTransport& Line() { return Get<LocalTransport>(); }

    int Count(const std::string& itemId) { return Finish(Inventory().GetCount(itemId)); }
    bool Transact(std::vector<catalogue::SeveralItem> items);
    void Sync() { Finish(Inventory().SyncCachedInventory("Test")); }
    void Reload() { Finish(Get<player::IInventoryDebug>().ForceLoadInventory()); }

    // Asked of the backend itself.
    int BackendCount(const std::string& itemId);
    std::string BackendRecord(const std::string& name);
    // The bodies of the requests for an operation since the launch.
    std::vector<std::string> Requests(const std::string& operation);

    [[nodiscard]] std::filesystem::path PathOf(const std::string& name) const { return folder.Path() / name; }
    [[nodiscard]] std::string Read(const std::string& name) const;
    void Write(const std::string& name, const std::string& text) const;
    // Makes writes to a file fail, whoever runs the test, or lets them succeed again.
    void SetWritable(const std::string& name, bool isWritable) const;

    static constexpr auto ledgerFile = "CachedInventory.json";

    LogWatch log;
    TemporaryFolder folder;
    Screen screen;
    std::unique_ptr<FrameLoop> loop;
    // The address of a hosted title that the next launches use instead of the local backend, which then has no line.
    std::string hostedTitle;

private:
    std::unique_ptr<Container> root;
    UtcTime killedAt = Clock().UtcNow();
    std::vector<BackendRequest> requests;
    Subscription sending;
    Subscription pace;
};

} // namespace dishwave::test
