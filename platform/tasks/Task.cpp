/*
 * Gives task states lower-case names that fit into log sentences such as "a task that is pending,
 * not completed".
 */
#include "platform/tasks/Task.h"

namespace platform {

const char* ToString(TaskStatus status) {
  switch (status) {
    case TaskStatus::Pending: return "pending";
    case TaskStatus::Completed: return "completed";
    case TaskStatus::Faulted: return "faulted";
    case TaskStatus::Cancelled: return "cancelled";
  }
  return "unknown";
}

}  // namespace platform
