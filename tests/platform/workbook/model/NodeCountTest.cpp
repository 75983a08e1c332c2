// What a part of an .xlsx file costs is counted before it is parsed: the count is what the parse makes.
#include "platform/workbook/XmlParts.h"

#include <gtest/gtest.h>

#include <string>

namespace selvane::workbook {
namespace {

// The elements, attributes and texts of a parsed document, as the reader parses it, and its cells: the
// elements of the local name "c".
xml::NodeCounts ParsedNodes(std::string data) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_buffer_inplace(data.data(), data.size(),
                                             pugi::parse_default | pugi::parse_ws_pcdata_single));
    struct Counter : pugi::xml_tree_walker {
        xml::NodeCounts counts;
        bool for_each(pugi::xml_node& node) override {
            counts.nodes +=
                1 + static_cast<std::uint64_t>(std::distance(node.attributes_begin(), node.attributes_end()));
            if (node.type() == pugi::node_element && xml::LocalName(node.name()) == "c") {
                ++counts.named;
            }
            return true;
        }
    } counter;
    document.traverse(counter);
    return counter.counts;
}

class NodeCountTest : public ::testing::TestWithParam<const char*> {};

TEST_P(NodeCountTest, IsWhatTheParseMakes) {
    const xml::NodeCounts parsed = ParsedNodes(GetParam());
    EXPECT_EQ(xml::NodeCount(GetParam()), parsed.nodes);
    const xml::NodeCounts counted = xml::CountNodes(GetParam(), "c");
    EXPECT_EQ(counted.nodes, parsed.nodes);
    EXPECT_EQ(counted.named, parsed.named);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, NodeCountTest,
    ::testing::Values(R"(<a/>)", R"(<c r="A1" s="2" t="s"><v>12</v></c>)",
                      // quoted values hold what ends a tag or starts an attribute
                      R"(<a b="x>y=z" c='q"r>'/>)", R"(<a b = "1"><!-- <x y="2"> --><c/></a>)",
                      // blanks between elements are no text, unless they are an element's one child
                      "<a>\n  <b/>\n  <c> </c>\n</a>\n",
                      R"(<?xml version="1.0" standalone="yes"?><!DOCTYPE a><a>x&amp;y<b/>z</a>)",
                      R"(<a><![CDATA[<b c="1">]]></a>)",
                      R"(<x:si><x:r><x:t xml:space="preserve"> </x:t></x:r></x:si>)",
                      // cells among elements whose names begin with "c", in quoted values, comments and texts
                      R"(<sheetData><row><c/><c r="A2" t="inlineStr"><is><t>c</t></is></c><x:c>1</x:c></row>)"
                      R"(<cols><col min="1"/></cols><cell/>)"
                      "<c\tr=\"B1\"><v/></c></sheetData>",
                      R"(<row a="<c>" b='<c/>'><!-- <c/> --><![CDATA[<c/>]]>&lt;c/&gt;<c
/></row>)"));

} // namespace
} // namespace selvane::workbook
