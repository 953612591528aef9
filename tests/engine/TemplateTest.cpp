/*
 * Writes small styles, templates and assets into a temporary folder, builds node trees from XML
 * against a bundle opened there, and compares them with values worked out by hand. The fixture
 * gives each test one engine, one folder and one bundle, so a test has to write its files before
 * the Make or Load that reads them. Wrong markup must end in a FatalError that names its file and
 * line, while a missing picture is only logged. The last test draws a skeleton to see which skin
 * and pose it has.
 */
#include "engine/resources/Template.h"

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/ui/Label.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

// Has three sorts of field for a template to fill: title binds to a node of that name that must
// carry a Label, dots gathers the nodes with that name or alias, and tint is read from an
// attribute or a style.
struct Card final : Component {
  Handle<Label> title;
  std::vector<Handle<Node>> dots;
  Color tint = kBlack;
  TEMPLATE_FIELDS(title, dots, tint)
};

class TemplateTest : public testing::Test {
 protected:
  TemplateTest() { RegisterComponent<Card>("Card"); }

  void Write(const std::string& file, std::string_view text) { Files::Write(folder.Path() + "/" + file, text); }
  Node& Make(std::string_view xml) { return Template::Parse(xml, "test.xml", *bundle)->Instantiate(nullptr); }

  // Members are built from the top down, and bundle needs the path of folder, so it has to stay
  // below it.
  TestEngine engine;
  TempFolder folder;
  std::shared_ptr<Resources> bundle = Resources::OpenBundle(folder.Path());
};

TEST_F(TemplateTest, BindsFieldsThroughStylesIncludesAndComposites) {
  Write("styles/own.xml", R"(<styles><style name="big" style="heading" size="50" tint="gold"/>
    <element name="pair" field=""><row><label name="$field" style="big"/><children/><node name="last"/></row></element>
  </styles>)");
  Write("Inner.xml", R"(<node component="Card"><label name="title" text="inner"/><node name="dots"/></node>)");
  // Both cards have nodes named title and dots beneath them, and each must bind its own. The
  // pair's $field becomes title, and its child takes the place of the children element, between
  // the label and last, hence sibling index 1.
  Node& root = Make(R"(<node component="Card" style="big"><include src="Inner" tint="#ff0000"/>
    <pair field="title"><node name="dots"/></pair><node name="other" alias="dots"/></node>)");

  const Card& outer = *root.GetComponent<Card>();
  EXPECT_EQ(root.Name(), "test");
  EXPECT_EQ(outer.title->Style().size, 50);
  EXPECT_EQ(outer.tint, Color::Parse("#ffc53d"));
  // The second dot is the node called other, bound through its alias; the one inside Inner is not
  // counted.
  ASSERT_EQ(outer.dots.size(), 2u);
  EXPECT_EQ(outer.dots[0]->SiblingIndex(), 1);
  const Card& inner = *root.Find("Inner")->GetComponent<Card>();
  EXPECT_EQ(inner.title->GetText(), "inner");
  EXPECT_EQ(inner.tint, (Color{1, 0, 0, 1}));
}

TEST_F(TemplateTest, MistakesNameTheirFileAndLine) {
  Write("Loop.xml", "\n<node><include src='Loop'/></node>");
  const std::pair<const char*, const char*> cases[] = {
      {"<lable/>", "test.xml:2: no element named lable"},
      {"<node widht='3'/>", "test.xml:2: <node> has no use for widht"},
      {"<node width='wide'/>", "test.xml:2: cannot use width=\"wide\""},
      {"<node style='fancy'/>", "test.xml:2: no style named fancy"},
      {"<node component='Card'/>", "test.xml:2: no node named title"},
      {"<node component='Card' name='title'/>", "test.xml:2: the node title is not the kind"},
      {"<node component='Nobody'/>", "test.xml:2: no component named Nobody"},
      {"<include src='Loop'/>", "Loop.xml:2: nested too deeply"},
      {"<row>", "test.xml:2: "},
  };
  for (const auto& [element, message] : cases) {
    try {
      Make(std::string("<node>\n") + element + "</node>");
      ADD_FAILURE() << element;
    } catch (const FatalError& error) {
      EXPECT_TRUE(std::string_view(error.what()).starts_with(message)) << error.what();
    }
  }
  // A missing picture does not stop the template: Make returns, and the message goes to the
  // engine's errors.
  Make("<node>\n\n<image sprite='nowhere'/></node>");
  EXPECT_EQ(engine.errors, std::vector<std::string>{"test.xml:3: no picture at nowhere"});
}

TEST_F(TemplateTest, FiftyLoadsTakeAFewFramesAndNoPathLeavesTheFolder) {
  Write("a/note.txt", "hello");
  std::shared_ptr<const ResourceRequest<TextAsset>> last;
  for (int i = 0; i < 50; ++i) last = bundle->LoadAsync<TextAsset>("a/note");
  EXPECT_FALSE(last->done);
  engine.Frames(3);
  ASSERT_TRUE(last->done);
  EXPECT_EQ(last->asset->text, "hello");
  // Seen from a bundle rooted at a, this path leads back to a file that exists, so null means that
  // the path itself was refused.
  EXPECT_EQ(Resources::OpenBundle(folder.Path() + "/a")->Load<TextAsset>("../a/note"), nullptr);
}

TEST_F(TemplateTest, ASkeletonWearsAComposedSkinAndLoopsItsTrack) {
  Write("dot.svg", R"(<svg width="10" height="10"/>)");
  Write("figure/skeleton.json", R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100}],
    "slots": [{"name": "hand", "bone": "arm", "attachment": "hand"}],
    "skins": [{"name": "bare"}, {"name": "1", "attachments": [{"slot": "hand", "name": "hand", "sprite": "dot"}]}],
    "animations": [{"name": "wave", "duration": 1, "curves": [
      {"bone": "root", "property": "rotation", "linear": true, "keys": [0, 0, 1, 180]}]}]})");
  auto& view =
      *Make(R"(<canvas><skeleton data="figure" animation="wave"/></canvas>)").GetComponentInChildren<SkeletonView>();
  EXPECT_TRUE(engine->BuildDrawList().quads.empty());

  // The new skin borrows the attachment of skin 1, which is at index 1 after bare; slot 0 is hand.
  view.SetSkin(std::make_shared<Skin>(Skin{"mixed", {*view.Data().skins[1]->Find(0, "hand")}}));
  const auto handFromCentre = [&] {
    return engine->BuildDrawList().quads.at(0).placement.Apply({0.5f, 0.5f}) - Vec2{375, 667};
  };
  // 1.5 seconds into a one-second loop is its middle, 90 of 180 degrees, which turns the arm's
  // (100, 0) onto the other axis. A track that stopped at its end would give (-100, 0).
  engine.Wait(1.5f);
  EXPECT_LT((handFromCentre() - Vec2{0, -100}).Length(), 0.1f);
  view.ClearTrack(0);
  EXPECT_EQ(handFromCentre(), (Vec2{100, 0}));
}

}  // namespace
}  // namespace fm
