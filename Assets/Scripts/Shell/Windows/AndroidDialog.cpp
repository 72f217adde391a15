/*
 * Fills four strings in Start and later passes them through the Java bridge to an alert builder in
 * ShowDialog. A dialog shown before Start has run carries whatever the public fields hold at that
 * moment. The two listener classes are Java proxies that bring the button press back into C++,
 * where one quits the application and the other does nothing.
 */
#include "Scripts/Shell/Windows/AndroidDialog.h"

#include <fmt/format.h>

#include <memory>

#include "Scripts/Shell/Text/LocalizationManager.h"
#include "Scripts/Shell/Text/TextFormat.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidSystem.h"

using platform::AndroidJavaObject;

AndroidDialog::PositiveButtonListner::PositiveButtonListner() : AndroidJavaProxy(kListenerInterface) {
  // The handler is bound by the Java method's name, so the string must match the interface's
  // onClick; the dialog and button arguments are not used.
  Handle("onClick", [](AndroidJavaObject, int) { engine::Application::Quit(); });
}

AndroidDialog::NegativeButtonListner::NegativeButtonListner() : AndroidJavaProxy(kListenerInterface) {
  // The dialog closes itself on a button; nothing else happens.
  Handle("onClick", [](AndroidJavaObject, int) {});
}

void AndroidDialog::Start() {
  if (!LocalizationManager::instance) {
    engine::Log::Warning("[AndroidDialog] No LocalizationManager; the exit dialog keeps its texts as they are");
    return;
  }
  const LocalizationManager& texts = *LocalizationManager::instance;
  mTitle = texts.GetLocalizedValue("android_dialog_title");
  // The product name is passed as the format's argument, so each translation decides where in the
  // sentence it appears.
  mMessage =
      TextFormat::Format(texts.GetLocalizedValue("android_dialog_message"), {engine::Application::productName()});
  mYes = texts.GetLocalizedValue("yes");
  mNo = texts.GetLocalizedValue("no");
}

void AndroidDialog::ShowDialog() {
  try {
    platform::AndroidJavaClass player(platform::AndroidSystem::PlayerClassName);
    auto activity = player.GetStatic<AndroidJavaObject>("currentActivity");
    AndroidJavaObject builder(kBuilderClass, activity);
    builder.Call<AndroidJavaObject>("setTitle", mTitle);
    builder.Call<AndroidJavaObject>("setMessage", mMessage);
    builder.Call<AndroidJavaObject>("setCancelable", true);
    builder.Call<AndroidJavaObject>("setPositiveButton", mYes, std::make_shared<PositiveButtonListner>());
    builder.Call<AndroidJavaObject>("setNegativeButton", mNo, std::make_shared<NegativeButtonListner>());
    auto dialog = builder.Call<AndroidJavaObject>("create");
    dialog.Call("show");
    // An exception in any call above skips this line, so after a failed attempt the previously
    // shown dialog is still the one held.
    shownDialog = dialog;
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[AndroidDialog] The exit dialog could not be shown: {}", e.what()));
  }
}
