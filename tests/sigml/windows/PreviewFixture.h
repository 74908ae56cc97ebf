#pragma once

#include "platform/windows/RecordingPrompter.h"
#include "support/AvatarPlayer.h"
#include "support/PreviewWindows.h"

#include <gtest/gtest.h>

// Every send goes to a player of the test; preview windows close at the end.
class PreviewFixture : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(avatar.isListening()); }
    void TearDown() override { closePreviewWindows(); }

    LoopbackAvatar avatar;
    AvatarPlayer &player = avatar.player();
    RecordingPrompter prompter;
};
