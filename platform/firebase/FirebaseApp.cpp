/*
 * Hands a new completion source to FirebaseScript, which finishes it at once, later or on demand,
 * and returns its task.
 */
#include "platform/firebase/FirebaseApp.h"

#include "platform/ScriptClock.h"
#include "platform/firebase/FirebaseScript.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace platform::firebase {

Task<DependencyStatus> FirebaseApp::CheckAndFixDependenciesAsync() {
  TaskCompletionSource<DependencyStatus> source;
  FirebaseScript::NoteDependencyCheck(source);
  return source.GetTask();
}

}  // namespace platform::firebase
