#include "engine/record/json_doc.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <deque>
#include <utility>

namespace pirel {

namespace {

const JsonRef::Node kNullNode;

// Byte order, as std::string compares; keys are short, so a plain loop beats a call to memcmp.
bool keyLess(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
  }
  return a.size() < b.size();
}

bool keyEqual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

}  // namespace

JsonRef JsonRef::member(std::string_view key) const {
  if (!is_object()) return {nullptr, &kNullNode};
  const Node* lo = nodes_ + node_->first;
  std::size_t n = node_->count;
  while (n > 0) {
    const std::size_t half = n / 2;
    if (keyLess(lo[half].key, key)) {
      lo += half + 1;
      n -= half + 1;
    } else {
      n = half;
    }
  }
  if (lo == nodes_ + node_->first + node_->count || !keyEqual(lo->key, key)) return {nullptr, &kNullNode};
  return {nodes_, lo};
}

JsonRef::MemberWalk::MemberWalk(JsonRef obj) {
  if (!obj.is_object()) return;
  nodes_ = obj.nodes_;
  at_ = obj.nodes_ + obj.node_->first;
  end_ = at_ + obj.node_->count;
}

JsonRef JsonRef::MemberWalk::operator()(std::string_view key) {
  while (at_ != end_ && keyLess(at_->key, key)) ++at_;
  // Not stepping past an equal key, so asking for the same key again finds it again.
  if (at_ != end_ && keyEqual(at_->key, key)) return {nodes_, at_};
  return {nullptr, &kNullNode};
}

bool JsonRef::holdsText(std::string_view s) const {
  if (!is_array()) return false;
  for (const JsonRef item : *this) {
    if (item.is_string() && item.text() == s) return true;
  }
  return false;
}

// Reads the plain JSON that saving writes, several times faster than the library's general reader,
// which every start and every load would pay for. Anything outside that plain form (an escape, a
// control character, broken UTF-8, a number that is long or overflows, nesting deeper than any
// record, an error) makes it give up and leave the text to the library, so what a text reads as,
// and which texts fail, never changes.
//
// Children are gathered on a scratch stack while their container is open and moved side by side
// into the document when it closes.
class PlainDocReader {
 public:
  using Node = JsonRef::Node;
  using Kind = JsonRef::Kind;

  explicit PlainDocReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  std::optional<JsonDoc> read() {
    JsonDoc doc;
    doc.nodes_.reserve(static_cast<std::size_t>(end_ - p_) / 8);
    scratch_.reserve(256);
    nodes_ = &doc.nodes_;
    if (!value(doc.root_, 0)) return std::nullopt;
    space();
    if (p_ != end_) return std::nullopt;
    return doc;
  }

 private:
  static constexpr int kMaxDepth = 64;
  const char* p_;
  const char* end_;
  std::vector<Node>* nodes_ = nullptr;
  std::vector<Node> scratch_;

  void space() {
    if (p_ != end_ && static_cast<unsigned char>(*p_) > ' ') return;  // saved text has no spaces
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
    p_ += word.size();
    return true;
  }

  bool value(Node& out, int depth) {
    space();
    if (p_ == end_) return false;
    switch (*p_) {
      case '{': return object(out, depth + 1);
      case '[': return array(out, depth + 1);
      case '"': {
        std::string_view text;
        if (!string(text)) return false;
        out.kind = Kind::String;
        out.text = text.data();
        out.count = text.size();
        return true;
      }
      case 't':
        out.kind = Kind::Bool;
        out.boolean = true;
        return literal("true");
      case 'f':
        out.kind = Kind::Bool;
        out.boolean = false;
        return literal("false");
      case 'n':
        out.kind = Kind::Null;
        return literal("null");
      default: return number(out);
    }
  }

  // Moves the children gathered since `base` into the document as `out`'s children.
  void close(Node& out, std::size_t base, Kind kind) {
    out.kind = kind;
    out.first = nodes_->size();
    out.count = scratch_.size() - base;
    nodes_->insert(nodes_->end(), scratch_.begin() + static_cast<std::ptrdiff_t>(base), scratch_.end());
    scratch_.resize(base);
  }

  bool object(Node& out, int depth) {
    if (depth > kMaxDepth) return false;
    ++p_;
    const std::size_t base = scratch_.size();
    space();
    if (p_ != end_ && *p_ == '}') {
      ++p_;
      close(out, base, Kind::Object);
      return true;
    }
    // Saved text has its keys in order; anything else is sorted once the object is complete.
    bool ordered = true;
    while (true) {
      space();
      if (p_ == end_ || *p_ != '"') return false;
      std::string_view key;
      if (!string(key)) return false;
      space();
      if (p_ == end_ || *p_ != ':') return false;
      ++p_;
      Node v;
      if (!value(v, depth)) return false;
      v.key = key;
      if (scratch_.size() > base && !keyLess(scratch_.back().key, key)) ordered = false;
      scratch_.push_back(v);
      space();
      if (p_ == end_) return false;
      if (*p_ == '}') {
        ++p_;
        break;
      }
      if (*p_ != ',') return false;
      ++p_;
    }
    close(out, base, Kind::Object);
    if (!ordered) sortMembers(out);
    return true;
  }

  // Key order, and a repeated key keeps its last value, as the library does.
  void sortMembers(Node& obj) {
    auto& nodes = *nodes_;
    const auto lo = nodes.begin() + static_cast<std::ptrdiff_t>(obj.first);
    std::stable_sort(lo, nodes.end(), [](const Node& a, const Node& b) { return keyLess(a.key, b.key); });
    auto out = lo;
    for (auto it = lo; it != nodes.end(); ++it) {
      if (std::next(it) != nodes.end() && keyEqual(std::next(it)->key, it->key)) continue;
      *out++ = *it;
    }
    nodes.erase(out, nodes.end());
    obj.count = nodes.size() - obj.first;
  }

  bool array(Node& out, int depth) {
    if (depth > kMaxDepth) return false;
    ++p_;
    const std::size_t base = scratch_.size();
    space();
    if (p_ != end_ && *p_ == ']') {
      ++p_;
      close(out, base, Kind::Array);
      return true;
    }
    while (true) {
      Node v;
      if (!value(v, depth)) return false;
      scratch_.push_back(v);
      space();
      if (p_ == end_) return false;
      if (*p_ == ']') {
        ++p_;
        break;
      }
      if (*p_ != ',') return false;
      ++p_;
    }
    close(out, base, Kind::Array);
    return true;
  }

  // Well-formed UTF-8 (RFC 3629, as the library checks it): the length of the sequence at `q`, or 0.
  std::size_t utf8Sequence(const char* q) const {
    const auto at = [&](std::ptrdiff_t k) { return q + k < end_ ? static_cast<unsigned char>(q[k]) : 0u; };
    const auto cont = [&](std::ptrdiff_t k, unsigned lo = 0x80, unsigned hi = 0xBF) { return at(k) >= lo && at(k) <= hi; };
    const unsigned b = at(0);
    if (b >= 0xC2 && b <= 0xDF) return cont(1) ? 2 : 0;
    if (b == 0xE0) return cont(1, 0xA0) && cont(2) ? 3 : 0;
    if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) return cont(1) && cont(2) ? 3 : 0;
    if (b == 0xED) return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
    if (b == 0xF0) return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
    if (b >= 0xF1 && b <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
    if (b == 0xF4) return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    return 0;
  }

  // Printable ASCII other than the quote and the backslash: a string goes on past these unchecked.
  static constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> t{};
    for (int c = 0x20; c < 0x80; ++c) t[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return t;
  }();

  bool string(std::string_view& out) {
    const char* start = ++p_;
    while (true) {
      while (p_ != end_ && kPlain[static_cast<unsigned char>(*p_)]) ++p_;
      if (p_ == end_) return false;
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') break;
      if (c < 0x20 || c == '\\') return false;
      if (c < 0x80) {
        ++p_;
        continue;
      }
      const std::size_t n = utf8Sequence(p_);
      if (n == 0) return false;
      p_ += n;
    }
    out = std::string_view(start, static_cast<std::size_t>(p_ - start));
    ++p_;
    return true;
  }

  static bool digit(char c) { return c >= '0' && c <= '9'; }

  bool number(Node& out) {
    const char* start = p_;
    const bool negative = *p_ == '-';
    if (negative) ++p_;
    if (p_ == end_ || !digit(*p_)) return false;
    if (*p_ == '0') {
      ++p_;
    } else {
      while (p_ != end_ && digit(*p_)) ++p_;
    }
    const char* intEnd = p_;
    bool whole = true;
    if (p_ != end_ && *p_ == '.') {
      whole = false;
      ++p_;
      if (p_ == end_ || !digit(*p_)) return false;
      while (p_ != end_ && digit(*p_)) ++p_;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      whole = false;
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !digit(*p_)) return false;
      while (p_ != end_ && digit(*p_)) ++p_;
    }
    out.kind = Kind::Number;
    if (whole) {
      const char* digits = start + (negative ? 1 : 0);
      if (intEnd - digits > 18) return false;  // long whole numbers: the library decides their kind
      std::int64_t n = 0;
      for (const char* q = digits; q != intEnd; ++q) n = n * 10 + (*q - '0');
      // The library keeps whole numbers as 64-bit integers; the load rules read them as doubles.
      out.number = static_cast<double>(negative ? -n : n);
      return true;
    }
    double d = 0;
    const auto [ptr, ec] = std::from_chars(start, p_, d);
    if (ec != std::errc() || ptr != p_ || !std::isfinite(d)) return false;
    out.number = d;
    return true;
  }
};

std::optional<JsonDoc> JsonDoc::readPlain(std::string_view text) { return PlainDocReader(text).read(); }

namespace {

JsonRef::Node leaf(const nlohmann::json& j) {
  using Kind = JsonRef::Kind;
  using value_t = nlohmann::json::value_t;
  JsonRef::Node n;
  switch (j.type()) {
    case value_t::null: n.kind = Kind::Null; break;
    case value_t::boolean:
      n.kind = Kind::Bool;
      n.boolean = j.get<bool>();
      break;
    case value_t::number_integer:
    case value_t::number_unsigned:
    case value_t::number_float:
      n.kind = Kind::Number;
      n.number = j.get<double>();
      break;
    case value_t::string: {
      const auto& s = j.get_ref<const std::string&>();
      n.kind = Kind::String;
      n.text = s.data();
      n.count = s.size();
      break;
    }
    case value_t::array: n.kind = Kind::Array; break;
    case value_t::object: n.kind = Kind::Object; break;
    case value_t::binary: n.kind = Kind::Other; break;
    case value_t::discarded: n.kind = Kind::Discarded; break;
  }
  return n;
}

}  // namespace

JsonDoc JsonDoc::fromTree(const nlohmann::json& tree) {
  // Breadth first, so the children of each container land side by side and any depth is fine.
  JsonDoc doc;
  doc.root_ = leaf(tree);
  constexpr std::size_t kRoot = static_cast<std::size_t>(-1);
  std::deque<std::pair<std::size_t, const nlohmann::json*>> open;
  if (tree.is_array() || tree.is_object()) open.emplace_back(kRoot, &tree);
  while (!open.empty()) {
    const auto [at, j] = open.front();
    open.pop_front();
    const std::size_t first = doc.nodes_.size();
    for (auto it = j->begin(); it != j->end(); ++it) {
      JsonRef::Node n = leaf(*it);
      if (j->is_object()) n.key = it.key();
      if (it->is_array() || it->is_object()) open.emplace_back(doc.nodes_.size(), &*it);
      doc.nodes_.push_back(n);
    }
    JsonRef::Node& node = at == kRoot ? doc.root_ : doc.nodes_[at];
    node.first = first;
    node.count = doc.nodes_.size() - first;
  }
  return doc;
}

}  // namespace pirel
