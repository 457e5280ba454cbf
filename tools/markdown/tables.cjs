// Rows of a table whose row of dashes was spoilt ("| -- - | -- - |") or run into its head are no table to Markdown:
// they show as one paragraph of pipes, which markdownlint's own rules of tables never see. This rule finds them.
"use strict";

function* paragraphs(tokens) {
  for (const token of tokens) {
    if (token.type === "paragraph") {
      yield token;
    } else {
      yield* paragraphs(token.children);
    }
  }
}

module.exports = {
  names: ["table-rows-without-table"],
  description: "Rows of a table that make no table",
  tags: ["table"],
  parser: "micromark",
  function: (params, onError) => {
    for (const paragraph of paragraphs(params.parsers.micromark.tokens)) {
      for (let number = paragraph.startLine; number <= paragraph.endLine; number++) {
        // A paragraph's line may stand in a quote or a list item.
        const line = params.lines[number - 1].replace(/^[\s>]*/, "");
        if (/^\|.*\|/.test(line)) {
          onError({
            lineNumber: number,
            detail: "a table is its head, then a row of dashes as | --- | --- |, then its rows, each on a line",
            context: line.slice(0, 40),
          });
          break;
        }
      }
    }
  },
};
