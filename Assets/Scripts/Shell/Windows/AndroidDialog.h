#pragma once
// The native exit dialog: "leave the game?" with yes (quits) and no (closes the dialog), in the
// device language. Texts are taken on the first frame; ShowDialog builds the dialog on the host
// activity through the Android bridge.
#include <string>

#include "engine/core/Behaviour.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidJavaProxy.h"

class AndroidDialog : public engine::Behaviour {
  ENGINE_COMPONENT(AndroidDialog, engine::Behaviour)

 public:
  std::string mTitle;
  std::string mMessage;
  std::string mYes;
  std::string mNo;

  // Yes: quits the application.
  class PositiveButtonListner : public platform::AndroidJavaProxy {
   public:
    PositiveButtonListner();
  };
  // No: only closes the dialog.
  class NegativeButtonListner : public platform::AndroidJavaProxy {
   public:
    NegativeButtonListner();
  };

  static constexpr const char* kListenerInterface = "android.content.DialogInterface$OnClickListener";
  static constexpr const char* kBuilderClass = "android/app/AlertDialog$Builder";

  AndroidDialog() = default;
  // A copy has shown no dialog.
  AndroidDialog(const AndroidDialog& other)
      : Behaviour(other), mTitle(other.mTitle), mMessage(other.mMessage), mYes(other.mYes), mNo(other.mNo) {}

  void Start() override;
  // A bridge failure (no Android layer, a refused call) is logged and shows nothing.
  void ShowDialog();

  static void DeclareMessages(engine::MessageMap<AndroidDialog>& m) { m.Add("ShowDialog", &AndroidDialog::ShowDialog); }

 private:
  // The Java side holds a shown dialog only weakly; the game keeps the last one so its buttons answer.
  platform::AndroidJavaObject shownDialog;
};
