/*
 * Throws a std::logic_error naming the target's type, which is the pointer type's name without its
 * last character.
 */
#include "base/ref.h"

#include <stdexcept>

#include "base/text.h"

namespace skewer {

void ThrowEmptyRef(const std::type_info& pointerType) {
  std::string name = TypeName(pointerType);
  name.pop_back();
  throw std::logic_error("Used an empty Ref<" + name + ">");
}

}  // namespace skewer
