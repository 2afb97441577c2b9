/*
 * Redefines a content file, either whole or with the first match of `from` replaced; without a
 * match the content stays untouched.
 */
#include "support/content_edit.h"

#include "support/engine_test.h"

void Apply(const ContentEdit& edit) {
    if (edit.from.empty()) return Content::Define(edit.file, edit.to);
    std::string text(Content::Read(edit.file));
    const size_t found = text.find(edit.from);
    ASSERT_NE(found, text.npos) << edit.file << " lacks " << edit.from;
    Content::Define(edit.file, text.replace(found, edit.from.size(), edit.to));
}
