#pragma once
// The pop-up layer's managers with the settings holder and the promotion manager, made from the
// build's own templates, and a local server that serves the studio's show list.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "Scripts/Shell/Promotion/MoreGamesManger.h"
#include "Scripts/Shell/Promotion/WideBanner.h"
#include "Scripts/Shell/Screens/SettingsManager.h"
#include "engine/core/Application.h"
#include "engine/net/Http.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/Shell/Windows/WindowsFixture.h"
#include "platform/DeviceProfile.h"
#include "platform/android/AndroidScript.h"

// Answers GET /games.json with the queued answers, one per request, the last one again and again.
// Held answers wait until released (or 5 s, so a test never hangs on its server).
class ShowListServer {
 public:
  ShowListServer() {
    server.Get("/games.json", [this](const httplib::Request&, httplib::Response& res) {
      ++requests;
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (held && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      std::pair<int, std::string> answer = Next();
      res.status = answer.first;
      res.set_content(answer.second, "application/json");
    });
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~ShowListServer() {
    held = false;
    engine::Http::Shutdown();
    server.stop();
    thread.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/games.json"; }
  void Answer(std::string body, int status = 200) {
    std::lock_guard<std::mutex> lock(mutex);
    answers.emplace_back(status, std::move(body));
  }
  void Hold() { held = true; }
  void Release() { held = false; }
  int Requests() const { return requests; }

 private:
  std::pair<int, std::string> Next() {
    std::lock_guard<std::mutex> lock(mutex);
    if (answers.empty()) return {404, ""};
    std::pair<int, std::string> answer = answers.front();
    if (answers.size() > 1) answers.pop_front();
    return answer;
  }
  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::mutex mutex;
  std::deque<std::pair<int, std::string>> answers;
  std::atomic<bool> held{false};
  std::atomic<int> requests{0};
};

class PromotionFixture : public WindowsFixture {
 protected:
  ShowListServer server;
  std::string showListUrl;
  float downloadTimeout = 5;

  // Started by each test, once it has said where the show list comes from.
  void SetUp() override { ManagerTemplates::Register(); }
  void Start(const std::string& url = "") {
    showListUrl = url;
    StartManagers();
  }
  void BuildManagers() override {
    WindowsFixture::BuildManagers();
    engine::Instantiate(engine::Templates::Get("Prefabs/SettingsManager"));
    auto* promotion =
        engine::Instantiate(engine::Templates::Get("Prefabs/MoreGamesManger"))->GetComponent<MoreGamesManger>();
    promotion->url = showListUrl;
    promotion->downloadTimeoutSeconds = downloadTimeout;
  }
  MoreGamesManger* Promotion() const { return MoreGamesManger::instance.get(); }

  // Frames go on, with the real time the download needs, until it has answered and its answer has
  // been taken in.
  void FinishDownloads() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (engine::Http::InFlight() > 0 && std::chrono::steady_clock::now() < until) {
      world.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(engine::Http::InFlight(), 0) << "the download never answered";
    world.Step(2);
  }
  void PauseAndResume() {
    engine::Application::SetPaused(true);
    world.Step();
    engine::Application::SetPaused(false);
    world.Step();
  }

  // The titles of the games shown now; "none" before the first update ended.
  std::vector<std::string> ShownTitles() const {
    std::vector<std::string> titles;
    if (!Promotion()->ActivePromoGames()) return {"none"};
    for (const GameParam& game : *Promotion()->ActivePromoGames()) titles.push_back(game.gameTitle);
    return titles;
  }
  static void InstallOnPhone(std::vector<std::string> packages) {
    platform::AndroidScript::SetInstalledPackages(std::move(packages));
  }

  // The open more-games page and its banners, in order.
  engine::GameObject* OpenMoreGames() {
    manager->OpenWindow("MoreGames");
    world.Step();
    return ChildOfManager("MoreGames");
  }
  static engine::RectTransform* ContentOf(engine::GameObject* page) {
    return dynamic_cast<engine::RectTransform*>(page->transform()->Find("Frame/Viewport/Content"));
  }
  static std::vector<WideBanner*> BannersOf(engine::GameObject* page) {
    std::vector<WideBanner*> banners;
    for (engine::Transform* child : ContentOf(page)->Children())
      if (auto* banner = child->gameObject()->GetComponent<WideBanner>()) banners.push_back(banner);
    return banners;
  }
  void TapButtonOf(WideBanner* banner) { world.Tap(CenterOf(banner->btnGetFreeImage->gameObject())); }
};
