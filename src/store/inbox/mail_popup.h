#pragma once

#include "platform/ui.h"

namespace skewer {

// The mail tab: the operator's posts, then the users', then the rank rewards.
class MailPopup final : public Component {
 public:
  // A hook for set-up; the tab needs none.
  void Init() {}
  // Shows the empty panel and fetches the posts, which are drawn when they arrive.
  void Setup();
  void SetupMails();
  // Makes as many cards as the list lacks for the posts that are held.
  void CreateMailCard();

  Template m_mailCardPref;
  Ref<Node> m_mailListTR;
  Ref<Node> m_mailListContentTR;
  Ref<Node> m_emptyMailTR;

 protected:
  void OnStart() override { Init(); }
  void OnFrame() override;

 private:
  void ShowList(bool shown);

  bool m_bFinishedGetPostList = false;
};

// The lobby's way to the mail tab, with a red dot while a post is waiting.
class UIMailButton final : public Component {
 public:
  void Init();
  void Setup() { CheckMail(); }
  void CheckMail();

  // Unless they are set, its own button and its child "reddot".
  Ref<ui::Button> m_button;
  Ref<ui::Image> redDotImage;

 protected:
  void OnCreate() override { Init(); }
  void OnStart() override { Setup(); }
  void OnFrame() override { CheckMail(); }
};

}  // namespace skewer
