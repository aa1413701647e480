// The XML binding: a file's format is stated once, in constant tables that drive both reading and writing.
//
// A *shape* describes one element and the value that it holds:
//
//     Value(name [, form])                    the element's text is the value
//     Attributes(name, unknown, fields...)    a record in the element's attributes
//     Children(name, unknown, entries...)     a record in the element's children
//     List(name, unknown, item [, onRead])    a list, one child of shape `item` for each of its values
//     Fresh(shape, start)                     the record of `shape`, set to `start` before each reading
//
// Every shape has Read(node, value, QV_HERE) and Write(doc, parent, value). An *entry* ties a name to a part of a
// record:
//
//     Field(name, member [, form])            a child's text, or in Attributes an attribute; with .Unless(v), not
//                                             written while it is v (so start the record at v)
//     Nested(shape, member)                   a record or list, by its shape
//     Section(name, [member,] read, write)    an element that has reading and writing functions of its own
//
// Root(unknown, entries...) is the table of a serializer's top-level elements. Whatever is irregular is a plain loop
// over Elements(), Name(), Parse(), Skip(), AddElement() and AddAttribute().
//
// Entries are written in the order of their table and read in the order of the file. What the file lacks is left as it
// was; what it repeats is read again. A text that is not a number, or a Section that fails, ends Read, which logs one
// "failure" in the caller's name and returns false; what was read before stays.
#pragma once

#include <exception>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/packed.h"
#include "quorvel/support/xmlforms.h"
#include "tamrapidxml/xmlnodes.h"

namespace quorvel::xml {

using Document = tam::XmlDocument;
using Node = tam::XmlNode;
using tam::AddAttribute;
using tam::AddElement;
using tam::Elements;
using tam::Name;
using tam::Text;

/// The label under which a reader logs a name that it does not know.
enum class Unknown {
    Silent,            ///< No record.
    NodeName,          ///< "node name = "
    NodeNameColon,     ///< "node name : "
    ElementName,       ///< "element name = "
    ElementNameCamel,  ///< "elementName ="
    AttributeName,     ///< "attribute name = "
    AttrName,          ///< "attr name = "
    AttrNameCamel,     ///< "attrName = "
};

/// Logs an unknown element or attribute. Always true, for the load goes on.
bool Skip(const rapidxml::xml_base<char>* item, Unknown label, const Site& site);

/// Converts a text. False when it is malformed; the converter has then logged it.
template <class T, class Form = Plain>
bool Parse(std::string_view text, T& value, Form = {}) {
    try {
        Form::Parse(text, value);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

namespace detail {

/// Calls a Section's function: on the owner if it is a member function, else by itself.
template <class Function, class Owner, class... Arguments>
bool Call(Function function, [[maybe_unused]] Owner owner, Arguments&&... arguments) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
        return (owner->*function)(std::forward<Arguments>(arguments)...);
    } else {
        return function(std::forward<Arguments>(arguments)...);
    }
}

/// Hands an element or attribute to the entry of its name.
template <class Entries, class Item, class Record, class Owner>
bool Dispatch(const Entries& entries, Unknown unknown, Item* item, Record& record, const Site& site, Owner owner) {
    const std::string_view name = Name(item);
    bool loaded = false;
    const auto offer = [&](const auto& entry) {
        if (entry.name != name) return false;
        loaded = entry.Load(item, record, site, owner);
        return true;
    };
    const bool known = std::apply([&](const auto&... entry) { return (offer(entry) || ...); }, entries);
    return known ? loaded : Skip(item, unknown, site);
}

template <class Entries, class Record, class Owner>
bool StoreAll(const Entries& entries, Document& doc, Node* element, const Record& record, Owner owner) {
    return std::apply([&](const auto&... entry) { return (entry.Store(doc, element, record, owner) && ...); }, entries);
}

/// Read and Write, from a shape's own Load (which logs no failure) and Fill (which writes into an existing element).
/// `owner` is the object whose member functions the Sections in the shape name; without such Sections, leave it out.
template <class Derived>
struct Shape {
    template <class T, class Owner = std::nullptr_t>
    bool Read(Node* node, T& value, const Site& site, Owner owner = {}) const {
        return Self().Load(node, value, site, owner) || Fail(site);
    }

    /// False only when a Section's function fails.
    template <class T, class Owner = std::nullptr_t>
    bool Write(Document& doc, Node* parent, const T& value, Owner owner = {}) const {
        return Self().Fill(doc, AddElement(doc, parent, Self().name), value, owner);
    }

private:
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

/// The name of a Section, given as a text or as the shape that has it.
struct SectionName {
    constexpr SectionName(const char* literal) : text(literal) {}
    template <class Derived>
    constexpr SectionName(const Shape<Derived>& shape) : text(static_cast<const Derived&>(shape).name) {}

    std::string_view text;
};

/// Stands for the member of a Section whose functions find their data themselves.
struct NoMember {};

/// Stands for the omitted value of a Field that is always written.
struct NoValue {
    template <class T>
    constexpr bool operator==(const T&) const {
        return false;
    }
};

}  // namespace detail

// Entries

template <class Record, class T, class Form = Plain, class Omitted = detail::NoValue>
struct Field {
    constexpr Field(std::string_view fieldName, T Record::*fieldMember, Form = {}, Omitted omittedValue = {})
        : name(fieldName), member(fieldMember), omitted(omittedValue) {}

    constexpr auto Unless(T value) const { return Field<Record, T, Form, T>(name, member, {}, value); }

    template <class Item, class Owner>
    bool Load(Item* item, Record& record, const Site&, Owner) const {
        return EditField(record, member, [&](T& value) { return Parse(Text(item), value, Form()); });
    }

    template <class Owner>
    bool Store(Document& doc, Node* parent, const Record& record, Owner) const {
        if (IsWritten(record)) AddElement(doc, parent, name, Form::Print(FieldOf(record, member)));
        return true;
    }

    void StoreAttribute(Document& doc, Node* element, const Record& record) const {
        if (IsWritten(record)) AddAttribute(doc, element, name, Form::Print(FieldOf(record, member)));
    }

    bool IsWritten(const Record& record) const { return !(omitted == FieldOf(record, member)); }

    std::string_view name;
    T Record::*member;
    Omitted omitted;
};

template <class Shape, class Record, class T>
struct Nested {
    constexpr Nested(const Shape& nestedShape, T Record::*nestedMember)
        : name(nestedShape.name), shape(nestedShape), member(nestedMember) {}

    template <class Owner>
    bool Load(Node* node, Record& record, const Site& site, Owner owner) const {
        return EditField(record, member, [&](T& value) { return shape.Load(node, value, site, owner); });
    }

    template <class Owner>
    bool Store(Document& doc, Node* parent, const Record& record, Owner owner) const {
        return shape.Write(doc, parent, FieldOf(record, member), owner);
    }

    std::string_view name;
    Shape shape;
    T Record::*member;
};

/// The functions are read(node) and write(doc, parent), or, given a member, read(node, value) and write(doc, parent,
/// value). `write` appends the element itself.
template <class Reader, class Writer, class Member = detail::NoMember>
struct Section {
    constexpr Section(detail::SectionName sectionName, Reader reader, Writer writer)
        : name(sectionName.text), read(reader), write(writer) {}
    constexpr Section(detail::SectionName sectionName, Member sectionMember, Reader reader, Writer writer)
        : name(sectionName.text), member(sectionMember), read(reader), write(writer) {}

    /// A free `read` may take the site of the reader that the file is read in, as a last argument, to log there.
    template <class Record, class Owner>
    bool Load(Node* node, [[maybe_unused]] Record& record, [[maybe_unused]] const Site& site, Owner owner) const {
        if constexpr (std::is_same_v<Member, detail::NoMember>) {
            return detail::Call(read, owner, node);
        } else {
            return EditField(record, member, [&](auto& value) {
                if constexpr (std::is_invocable_v<const Reader&, Node*, decltype(value), const Site&>) {
                    return read(node, value, site);
                } else {
                    return detail::Call(read, owner, node, value);
                }
            });
        }
    }

    template <class Record, class Owner>
    bool Store(Document& doc, Node* parent, [[maybe_unused]] const Record& record, Owner owner) const {
        if constexpr (std::is_same_v<Member, detail::NoMember>) {
            return detail::Call(write, owner, doc, parent);
        } else {
            return detail::Call(write, owner, doc, parent, FieldOf(record, member));
        }
    }

    std::string_view name;
    Member member{};
    Reader read;
    Writer write;
};

// Shapes

template <class Form = Plain>
struct Value : detail::Shape<Value<Form>> {
    constexpr explicit Value(std::string_view elementName, Form = {}) : name(elementName) {}

    template <class T, class Owner>
    bool Load(Node* node, T& value, const Site&, Owner) const {
        return Parse(Text(node), value, Form());
    }

    template <class T, class Owner = std::nullptr_t>
    bool Write(Document& doc, Node* parent, const T& value, Owner = {}) const {
        AddElement(doc, parent, name, Form::Print(value));
        return true;
    }

    std::string_view name;
};

template <class... Fields>
struct Attributes : detail::Shape<Attributes<Fields...>> {
    constexpr Attributes(std::string_view elementName, Unknown label, Fields... entries)
        : name(elementName), unknown(label), fields(entries...) {}

    template <class Record, class Owner>
    bool Load(Node* node, Record& record, const Site& site, Owner owner) const {
        for (auto* attribute = node->first_attribute(); attribute; attribute = attribute->next_attribute()) {
            if (!detail::Dispatch(fields, unknown, attribute, record, site, owner)) return false;
        }
        return true;
    }

    template <class Record, class Owner = std::nullptr_t>
    bool Fill(Document& doc, Node* element, const Record& record, Owner = {}) const {
        std::apply([&](const auto&... field) { (field.StoreAttribute(doc, element, record), ...); }, fields);
        return true;
    }

    std::string_view name;
    Unknown unknown;
    std::tuple<Fields...> fields;
};

template <class... Entries>
struct Children : detail::Shape<Children<Entries...>> {
    constexpr Children(std::string_view elementName, Unknown label, Entries... table)
        : name(elementName), unknown(label), entries(table...) {}

    /// The same table for an element of another name.
    constexpr Children Named(std::string_view elementName) const {
        Children renamed = *this;
        renamed.name = elementName;
        return renamed;
    }

    template <class Record, class Owner>
    bool Load(Node* node, Record& record, const Site& site, Owner owner) const {
        for (Node* child : Elements(node)) {
            if (!detail::Dispatch(entries, unknown, child, record, site, owner)) return false;
        }
        return true;
    }

    template <class Record, class Owner = std::nullptr_t>
    bool Fill(Document& doc, Node* element, const Record& record, Owner owner = {}) const {
        return detail::StoreAll(entries, doc, element, record, owner);
    }

    std::string_view name;
    Unknown unknown;
    std::tuple<Entries...> entries;
};

/// A record that starts again from `start` whenever its element is read, so that what the element lacks, or what an
/// earlier copy of it held, does not survive.
template <class Inner, class T>
struct Fresh : detail::Shape<Fresh<Inner, T>> {
    constexpr Fresh(const Inner& innerShape, T startValue)
        : name(innerShape.name), inner(innerShape), start(startValue) {}

    template <class Owner>
    bool Load(Node* node, T& value, const Site& site, Owner owner) const {
        value = start;
        return inner.Load(node, value, site, owner);
    }

    template <class Owner = std::nullptr_t>
    bool Fill(Document& doc, Node* element, const T& value, Owner owner = {}) const {
        return inner.Fill(doc, element, value, owner);
    }

    std::string_view name;
    Inner inner;
    T start;
};

/// What reading a list does with the values that it already holds.
enum class OnRead { Replace, Append };

/// Read and Write serve a list whose items need no more than their shape; each item starts as T{}. ReadEach and
/// WriteEach serve one whose items have functions of their own, or are merged by key.
template <class Item>
struct List : detail::Shape<List<Item>> {
    constexpr List(std::string_view elementName, Unknown label, const Item& itemShape, OnRead rule = OnRead::Replace)
        : name(elementName), unknown(label), item(itemShape), onRead(rule) {}

    /// Calls read(child) for each item, up to the first false. It empties no list.
    template <class Reader>
    bool ReadEach(Node* node, const Site& site, Reader read) const {
        return Walk(node, site, read) || Fail(site);
    }

    /// The same without the "failure" record, for a list whose malformed numbers only the converter logs.
    template <class Reader>
    bool Walk(Node* node, const Site& site, Reader read) const {
        for (Node* child : Elements(node)) {
            if (!(Name(child) == item.name ? read(child) : Skip(child, unknown, site))) return false;
        }
        return true;
    }

    /// Appends the list's element and calls write(element, value) for each value, up to the first false.
    template <class Values, class Writer>
    bool WriteEach(Document& doc, Node* parent, const Values& values, Writer write) const {
        Node* element = AddElement(doc, parent, name);
        for (const auto& value : values) {
            if (!write(element, value)) return false;
        }
        return true;
    }

    template <class Values, class Owner>
    bool Load(Node* node, Values& values, const Site& site, Owner owner) const {
        if (onRead == OnRead::Replace) values.clear();
        return Walk(node, site, [&](Node* child) {
            typename Values::value_type value{};
            if (!item.Load(child, value, site, owner)) return false;
            Append(values, std::move(value));
            return true;
        });
    }

    template <class Values, class Owner = std::nullptr_t>
    bool Write(Document& doc, Node* parent, const Values& values, Owner owner = {}) const {
        return WriteEach(doc, parent, values,
                         [&](Node* element, const auto& value) { return item.Write(doc, element, value, owner); });
    }

    std::string_view name;
    Unknown unknown;
    Item item;
    OnRead onRead;
};

/// The item of most lists of plain values.
inline constexpr Value<> kSubItem("SubItem");

/// The body of a serializer's Read_SubNode and Write_SubNode. The serializer is both the record and the owner.
template <class... Entries>
struct Root {
    constexpr explicit Root(Unknown label, Entries... table) : unknown(label), entries(table...) {}

    template <class Serializer>
    bool Read(Node* node, Serializer& serializer, const Site& site) const {
        return detail::Dispatch(entries, unknown, node, serializer, site, &serializer) || Fail(site);
    }

    template <class Serializer>
    bool Write(Document& doc, Node* root, Serializer& serializer, const Site& site) const {
        return detail::StoreAll(entries, doc, root, serializer, &serializer) || Fail(site);
    }

    Unknown unknown;
    std::tuple<Entries...> entries;
};

}  // namespace quorvel::xml
