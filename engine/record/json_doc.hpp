#pragma once
// A read-only JSON value laid out flat: every node in one array, the members of an object or the
// items of an array side by side, object members sorted by key with a repeated key kept once (its
// last value), texts viewed where they already lie. Loading a record reads it through this instead
// of the library's tree, which costs an allocation per node and per text and as much again to free.
// The text (or the tree) a document was made from must outlive it.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace pirel {

class JsonRef {
 public:
  // Other: a binary value of the library (true as a condition, nothing else). Discarded: the
  // library's discarded value (false as a condition, yet not null).
  enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object, Other, Discarded };

  struct Node {
    std::string_view key;  // the member's name when the node is an object member
    union {
      double number;
      const char* text;   // String: its bytes
      std::size_t first;  // Array, Object: index of the first child
    };
    std::size_t count = 0;  // String: its length; Array, Object: the number of children
    Kind kind = Kind::Null;
    bool boolean = false;
    Node() : number(0) {}
  };

  JsonRef() = default;
  JsonRef(const Node* nodes, const Node* node) : nodes_(nodes), node_(node) {}

  Kind kind() const { return node_->kind; }
  bool is_null() const { return node_->kind == Kind::Null; }
  bool is_boolean() const { return node_->kind == Kind::Bool; }
  bool is_number() const { return node_->kind == Kind::Number; }
  bool is_string() const { return node_->kind == Kind::String; }
  bool is_array() const { return node_->kind == Kind::Array; }
  bool is_object() const { return node_->kind == Kind::Object; }
  bool is_true() const { return node_->kind == Kind::Bool && node_->boolean; }

  bool boolean() const { return node_->boolean; }
  // The number as a double, as the library converts any of its number kinds.
  double number() const { return node_->number; }
  std::string_view text() const { return is_string() ? std::string_view(node_->text, node_->count) : std::string_view(); }
  // The name of this object member.
  std::string_view key() const { return node_->key; }

  // Children of an array or object (members in key order); none for anything else.
  std::size_t size() const { return is_array() || is_object() ? node_->count : 0; }
  JsonRef operator[](std::size_t i) const { return {nodes_, nodes_ + node_->first + i}; }

  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = JsonRef;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = JsonRef;
    Iterator() = default;
    Iterator(const Node* nodes, const Node* at) : nodes_(nodes), at_(at) {}
    JsonRef operator*() const { return {nodes_, at_}; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator was = *this;
      ++at_;
      return was;
    }
    bool operator==(const Iterator& o) const { return at_ == o.at_; }

   private:
    const Node* nodes_ = nullptr;
    const Node* at_ = nullptr;
  };
  Iterator begin() const { return {nodes_, size() ? nodes_ + node_->first : nullptr}; }
  Iterator end() const { return {nodes_, size() ? nodes_ + node_->first + node_->count : nullptr}; }

  // The member `key` of an object, or null for anything else.
  JsonRef member(std::string_view key) const;
  // An array holding the text `s` as an item.
  bool holdsText(std::string_view s) const;

  // Members looked up by keys given in ascending byte order, each search going on from where the
  // last one stopped: what member() would give, for a whole catalogue at the cost of one pass.
  class MemberWalk {
   public:
    explicit MemberWalk(JsonRef obj);
    JsonRef operator()(std::string_view key);

   private:
    const Node* nodes_ = nullptr;
    const Node* at_ = nullptr;
    const Node* end_ = nullptr;
  };

 private:
  const Node* nodes_ = nullptr;
  const Node* node_ = nullptr;
};

class JsonDoc {
 public:
  // The plain JSON that saving writes (no escapes, no exotic or long numbers, nesting at most 64
  // deep): nothing when the text is anything else, valid or not; the caller then asks the library.
  static std::optional<JsonDoc> readPlain(std::string_view text);
  // The library's tree as a document; its texts are viewed in the tree.
  static JsonDoc fromTree(const nlohmann::json& tree);

  JsonRef root() const { return {nodes_.data(), &root_}; }

 private:
  friend class PlainDocReader;
  std::vector<JsonRef::Node> nodes_;
  JsonRef::Node root_;
};

}  // namespace pirel
