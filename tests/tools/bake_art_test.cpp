/*
 * Runs the built bake-art program on small SVG sheets in a temporary folder and checks what it
 * leaves on disk or prints. A test draws kit files and sheets, bakes, and then looks at the
 * pictures under built. Bakes within one test share the source, built and cache folders, so a
 * second bake shows what an edit changes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/io/files.h"
#include "engine/io/temp_folder.h"
#include "support/built_content.h"

namespace engine {
namespace {

class BakeArtTest : public testing::Test {
 protected:
  // The kit folder is named on every command line, so it has to exist even for a test that draws
  // no kit.
  BakeArtTest() { Files::CreateFolder(folder.Path() + "/source/Kit"); }

  void Draw(const std::string& name, const std::string& body) {
    Files::Replace(folder.Path() + "/source/" + name + ".svg",
                   "<svg viewBox='0 0 40 40'>\n" + body + "</svg>");
  }
  // What the baker printed.
  std::string Bake() {
    // Running inside the folder keeps the paths in messages relative, and the cache of its own
    // keeps pictures from other runs out of the result.
    const std::string command = "cd '" + folder.Path() + "' && XDG_CACHE_HOME=cache '" +
                                BuildFolder() +
                                "/bin/bake-art' --kit source/Kit source built 2>log";
    const bool succeeded = std::system(command.c_str()) == 0;
    std::string log = Files::Read(folder.Path() + "/log");
    // Success has to be silent, and a failure has to say something.
    EXPECT_EQ(succeeded, log.empty());
    return log;
  }
  std::string Built(const std::string& name) {
    return folder.Path() + "/built/" + name + ".picture";
  }

  TempFolder folder;
};

TEST_F(BakeArtTest, AKitEditReachesExactlyThePicturesThatUseThePart) {
  const auto kit = [](const std::string& color) {
    // Pair reaches class a only through Dot, so a change of that colour has to be followed through
    // two references.
    return "<style>.a{fill:" + color +
           "}.b{fill:tan}</style><defs><g id='Pair'><use href='#Dot'/>"
           "</g><circle id='Dot' class='a' r='9'/></defs>";
  };
  Draw("Kit/parts", kit("red"));
  Draw("Sheet", "<use id='user' href='#Pair'/><circle id='other' class='b' r='9'/>");
  ASSERT_EQ(Bake(), "");
  const std::string user = Files::Read(Built("Sheet/user"));
  const std::string other = Files::Read(Built("Sheet/other"));

  Draw("Kit/parts", kit("blue"));
  ASSERT_EQ(Bake(), "");
  EXPECT_NE(Files::Read(Built("Sheet/user")), user);
  EXPECT_EQ(Files::Read(Built("Sheet/other")), other);

  // A picture whose drawing has left the sheet has to be deleted by the next bake.
  Draw("Sheet", "<use id='user' href='#Pair'/>");
  ASSERT_EQ(Bake(), "");
  EXPECT_FALSE(Files::Exists(Built("Sheet/other")));
}

TEST_F(BakeArtTest, WhatCanBeUsedIsAlsoBakedWithoutItsRim) {
  Draw("Kit/style", "<style>.usable{stroke:gold}.a{fill:red}</style>");
  Draw("Sheet",
       "<g id='knob'><circle class='a usable' r='9'/></g><circle id='wall' class='a' r='9'/>");
  ASSERT_EQ(Bake(), "");
  ASSERT_TRUE(Files::Exists(Built("Sheet/knobPlain")));
  EXPECT_NE(Files::Read(Built("Sheet/knobPlain")), Files::Read(Built("Sheet/knob")));
  EXPECT_FALSE(Files::Exists(Built("Sheet/wallPlain")));

  // The second circle claims the very name that the plain twin of knob takes, so the two collide.
  Draw("Sheet", "<circle id='knob' class='usable' r='9'/><circle id='knobPlain' r='9'/>");
  EXPECT_THAT(Bake(), testing::HasSubstr("is also drawn at"));
}

TEST_F(BakeArtTest, MistakesAreReportedWithFileAndLine) {
  for (const char* mistake : {
           "<use href='#Nothing'/>",
           "<circle class='unheardOf' r='5'/>",
           "<circle id='a' r='5'/><circle id='a' r='5'/>",
           "<circle id='a' r='5' data-pivot='1'/>",
           "<circle id='a' cx='900' r='5'/>",
           "<circle id='../../a' r='5'/>",
           "<g><circle r='5'></g>",
       }) {
    Draw("Sheet", mistake);
    EXPECT_THAT(Bake(), testing::StartsWith("source/Sheet.svg:2: ")) << mistake;
  }
}

}  // namespace
}  // namespace engine
