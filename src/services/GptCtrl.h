#pragma once
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Routine.h"

// The shape of a chat-completion answer; nothing reads the answer into it.
struct MessageData {
  std::string role;
  std::string content;
};
struct Choice {
  MessageData message;
  std::string finish_reason;
  int index = 0;
};
struct ResponseData {
  std::vector<Choice> choices;
};

// Sends one request to the outside generation service when its object starts, and only logs
// the answer. The address is ServicesSettings' generationUrl, the API key comes from the
// environment (STICKRUN_GENERATION_API_KEY) and goes only into the "Authorization" header: it
// is never logged (an answer that repeats it is logged with the key masked). Without a key or an
// address the request is skipped with one line. No level scene carries this component.
class GptCtrl : public Component {
  COMPONENT(GptCtrl)
 public:
  static constexpr const char* kPath = "/v1/images/generations";
  // The request body, exactly as sent.
  static std::string RequestBody();
  bool finished() const { return _finished; }

 protected:
  void Start() override;

 private:
  Routine IESend(std::string url, std::string key);
  bool _finished = false;
};
